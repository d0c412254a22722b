// What each kind of bonus looks like, sounds like and does.
#include "session/game.h"
#include "world/bonus.h"

namespace {

// Large is 24/15; both sizes keep the touch box at a quarter of the scale: 0.4 / 1.6 and (4/15) /
// (16/15) are both 0.25.
constexpr float Large = 1.6f;
constexpr float Small = 1.0666666f;  // 16/15
constexpr extended LargeBox = 0.4L;
constexpr extended SmallBox = 4.0L / 15;
constexpr Vec2f ScoreSparkleFrom{2, 4}, ScoreSparkleTo{3, 6};
constexpr Vec2f CrystalSparkleFrom{1, 2}, CrystalSparkleTo{1.5f, 3};
// Shared by the score bonuses and the clock.
constexpr const char* Money = "sound\\money.wav";

// A still picture with an unused key, 100 sparkle particles and the money sound; a negative
// change, as for TScore10Minus, lowers the score on the same path.
constexpr TBonusKind ScoreKind(int32_t change) {
  return {1, 1, 0, Large, LargeBox, 100, ScoreSparkleFrom, ScoreSparkleTo, Money, TBonusEffect::Score, change};
}
// Frames doubles as StartFrames, so a crystal may start anywhere in its cycle; crystals are silent
// and each adds 5.
constexpr TBonusKind CrystalKind(int32_t frames, int32_t keyBase, int32_t particles) {
  return {frames, frames, keyBase, Small, SmallBox, particles, CrystalSparkleFrom, CrystalSparkleTo,
          nullptr, TBonusEffect::Score, 5};
}

constexpr TBonusKind Score100Kind = ScoreKind(100);
constexpr TBonusKind Score50Kind = ScoreKind(50);
constexpr TBonusKind Score10PlusKind = ScoreKind(10);
constexpr TBonusKind Score10MinusKind = ScoreKind(-10);
// Crystal1 sparkles with 500 particles, the other crystals with 100.
constexpr TBonusKind Crystal1Kind = CrystalKind(3, 1001210, 500);
constexpr TBonusKind Crystal2Kind = CrystalKind(2, 1001220, 100);
constexpr TBonusKind Crystal3Kind = CrystalKind(3, 1001230, 100);
// SparkleCount 0 means no particle system is made, so the empty sparkle scales go unused.
constexpr TBonusKind LifePlusKind{1, 1, 0, Large, LargeBox, 0, {}, {}, "sound\\drinking.wav", TBonusEffect::Life, 0};
constexpr TBonusKind ClockKind{1, 1, 0, Large, LargeBox, 0, {}, {}, Money, TBonusEffect::Clock, 0};
// The snowflake animates through five pictures but starts on one of the first three.
constexpr TBonusKind SnowKind{5, 3, 1001240, Large, LargeBox, 0, {}, {}, "sound\\allstop.wav", TBonusEffect::Snow, 0};

}  // namespace

// Still kinds pass a pointer into TGame and no frame images, so Init takes the still branch; the
// score bonuses use ScoreTextures slots 1..4.
TScore100Plus::TScore100Plus(TGame& game) : TBonus(game, Score100Kind, &game.ScoreTextures[1], nullptr) {}
TScore50Plus::TScore50Plus(TGame& game) : TBonus(game, Score50Kind, &game.ScoreTextures[2], nullptr) {}
TScore10Plus::TScore10Plus(TGame& game) : TBonus(game, Score10PlusKind, &game.ScoreTextures[3], nullptr) {}
TScore10Minus::TScore10Minus(TGame& game) : TBonus(game, Score10MinusKind, &game.ScoreTextures[4], nullptr) {}
// Animated kinds pass no still texture; their image arrays are read from index 1 up to the kind's
// Frames.
TCrystal1::TCrystal1(TGame& game) : TBonus(game, Crystal1Kind, nullptr, game.Crystal1Images) {}
TCrystal2::TCrystal2(TGame& game) : TBonus(game, Crystal2Kind, nullptr, game.Crystal2Images) {}
TCrystal3::TCrystal3(TGame& game) : TBonus(game, Crystal3Kind, nullptr, game.Crystal3Images) {}
TLifePlus::TLifePlus(TGame& game) : TBonus(game, LifePlusKind, &game.LifePlusTexture, nullptr) {}
TClock::TClock(TGame& game) : TBonus(game, ClockKind, &game.ClockTexture, nullptr) {}
TSnow::TSnow(TGame& game) : TBonus(game, SnowKind, nullptr, game.SnowImages) {}
