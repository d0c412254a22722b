#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "world/world_fixture.h"

namespace {

// Bonuses lie where the hero stands, so its collection step takes them.
constexpr extended At = 3;

// One row per bonus kind: the score and lives set before collection, the values expected after,
// and the look expected of the bonus lying on the ground.
struct BonusCase {
  const char* Name;
  std::function<TBonus&(WorldTest&)> Make;
  int32_t Score, Lives;                  // before
  int32_t ExpectedScore, ExpectedLives;  // after
  // Both freezes are set to 0 before collection, so these are exactly what the bonus sets.
  extended ClockFreeze, SnowFreeze;      // after (both 0 before)
  const char* Sound;                     // nullptr: silent
  // The x scale of the bonus's sprite; HalfExtent is checked against its HalfWidth.
  float Scale;
  extended HalfExtent;
  int32_t Sparkle;  // particles of the sparkle; 0: none
};

template <class T>
std::function<TBonus&(WorldTest&)> Maker() {
  // Every bonus lies at (At, At), where PlaceHero later puts the hero.
  return [](WorldTest& t) -> TBonus& { return t.AddBonus<T>(At, At); };
}

// Worked rows: Score10Minus takes 20 to 10, but at 5 it leaves 5. LifePlus takes 2 lives to 3 and
// leaves 3 as 3. Crystals add 5 and play no sound. Crystal1 sparkles with 500 particles against
// 100 for the others.
const BonusCase BonusCases[] = {
    {"Score100Plus", Maker<TScore100Plus>(), 20, 3, 120, 3, 0, 0, "sound\\money.wav", 1.6f, 0.4L, 100},
    {"Score50Plus", Maker<TScore50Plus>(), 20, 3, 70, 3, 0, 0, "sound\\money.wav", 1.6f, 0.4L, 100},
    {"Score10Plus", Maker<TScore10Plus>(), 20, 3, 30, 3, 0, 0, "sound\\money.wav", 1.6f, 0.4L, 100},
    {"Score10Minus", Maker<TScore10Minus>(), 20, 3, 10, 3, 0, 0, "sound\\money.wav", 1.6f, 0.4L, 100},
    {"Score10MinusAtFive", Maker<TScore10Minus>(), 5, 3, 5, 3, 0, 0, "sound\\money.wav", 1.6f, 0.4L, 100},
    {"Crystal1", Maker<TCrystal1>(), 20, 3, 25, 3, 0, 0, nullptr, 1.0666666f, 4.0L / 15, 500},
    {"Crystal2", Maker<TCrystal2>(), 20, 3, 25, 3, 0, 0, nullptr, 1.0666666f, 4.0L / 15, 100},
    {"Crystal3", Maker<TCrystal3>(), 20, 3, 25, 3, 0, 0, nullptr, 1.0666666f, 4.0L / 15, 100},
    {"LifePlus", Maker<TLifePlus>(), 20, 2, 20, 3, 0, 0, "sound\\drinking.wav", 1.6f, 0.4L, 0},
    {"LifePlusAtThreeLives", Maker<TLifePlus>(), 20, 3, 20, 3, 0, 0, "sound\\drinking.wav", 1.6f, 0.4L, 0},
    {"Clock", Maker<TClock>(), 20, 3, 20, 3, 5, 0, "sound\\money.wav", 1.6f, 0.4L, 0},
    {"Snow", Maker<TSnow>(), 20, 3, 20, 3, 0, 5, "sound\\allstop.wav", 1.6f, 0.4L, 0},
};

class Bonuses : public WorldTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(Bonuses, CollectingAppliesTheEffectPlaysTheSoundAndHidesIt) {
  const BonusCase& c = GetParam();
  // Make adds the bonus to the game's list through AddBonus and returns it there.
  TBonus& b = c.Make(*this);
  // Shown first, so that the hidden check after collection proves the collection hid it.
  Eng().iSpriteShow(b.Sprite);
  EXPECT_FLOAT_EQ(Eng().FindSprite(b.Sprite)->Scale.x, c.Scale);
  EXPECT_EQ(Eng().FindSprite(b.Sprite)->Priority, 2);
  EXPECT_EQ(b.HalfWidth, c.HalfExtent);
  EXPECT_NE(Eng().FindSprite(b.Sprite)->Texture, 0);
  // -1 while the bonus lies; collection sets it to 1, as checked below.
  EXPECT_EQ(b.SparkleTimer, -1);
  Game().SetScore(c.Score);
  Game().SetLives(c.Lives);
  Game().ShowLifeIcons();
  Game().ClockFreeze = Game().SnowFreeze = 0;
  // Only the sound of the collection itself stays in the log.
  Eng().ClearSoundLog();

  PlaceHero(At, At);
  Hero().CollectBonus();

  EXPECT_TRUE(b.Collected);
  EXPECT_FALSE(Shown(b.Sprite));
  EXPECT_EQ(b.SparkleTimer, 1);
  EXPECT_EQ(Game().GetScore(), c.ExpectedScore);
  EXPECT_EQ(Game().GetLives(), c.ExpectedLives);
  EXPECT_EQ(Shown(Game().LifeIcons[3]), c.ExpectedLives >= 3);
  EXPECT_EQ(Game().ClockFreeze, c.ClockFreeze);
  EXPECT_EQ(Game().SnowFreeze, c.SnowFreeze);
  if (c.Sound != nullptr)
    EXPECT_EQ(Eng().SoundLog(), std::vector<std::string>{c.Sound});
  else
    EXPECT_TRUE(Eng().SoundLog().empty());

  // A collected bonus is not taken again.
  Game().SetScore(c.Score);
  // The score was set back to its start, so a second effect would show as a change.
  Hero().CollectBonus();
  EXPECT_EQ(Game().GetScore(), c.Score);
}

TEST_P(Bonuses, SparkleRunsAboutSeventySevenFramesAfterCollection) {
  const BonusCase& c = GetParam();
  TBonus& b = c.Make(*this);
  for (int i = 0; i < 5; ++i) b.Update();  // lying: no sparkle
  PlaceHero(At, At);
  Hero().CollectBonus();
  // A hundred updates are more than the 77 emissions expected, so the count has reached its end.
  for (int i = 0; i < 100; ++i) b.Update();
  if (c.Sparkle == 0) {
    EXPECT_EQ(b.Emitter, 0);
    return;
  }
  EXPECT_EQ(Eng().FindParticles(b.Particles)->Count, c.Sparkle);
  EXPECT_EQ(Eng().FindEmitter(b.Emitter)->Emits, 77);
  // The emitter sits at the bonus's x scaled by 5.5/16: with At = 3 that is 1.03125.
  EXPECT_NEAR(Eng().FindEmitter(b.Emitter)->Location.x, static_cast<float>(At * 5.5L / 16), 1e-6);
}

TEST_P(Bonuses, DestroyReleasesEveryEngineObject) {
  // Counts taken before the bonus exists, so that they include only what the game already holds.
  const size_t sprites = Eng().LiveSprites(), textures = Eng().LiveTextures();
  const size_t systems = Eng().LiveParticleSystems(), emitters = Eng().LiveEmitters(), sounds = Eng().LiveSounds();
  GetParam().Make(*this);
  // Clearing the game's bonus list destroys the bonus; each count must come back to its value
  // before.
  Game().Bonuses.clear();
  EXPECT_EQ(Eng().LiveSprites(), sprites);
  EXPECT_EQ(Eng().LiveTextures(), textures);  // the shared still pictures stay
  EXPECT_EQ(Eng().LiveParticleSystems(), systems);
  EXPECT_EQ(Eng().LiveEmitters(), emitters);
  EXPECT_EQ(Eng().LiveSounds(), sounds);
}

// Each instance is named after its row, e.g. Bonuses/Kinds.Clock.
INSTANTIATE_TEST_SUITE_P(Kinds, Bonuses, ::testing::ValuesIn(BonusCases),
                         [](const auto& info) { return std::string(info.param.Name); });

using BonusCollection = WorldTest;

// Both bonuses are in reach, but each CollectBonus takes one. The first in the list goes first: 0
// + 10 = 10, then + 50 = 60.
TEST_F(BonusCollection, TwoTouchedBonusesAreTakenInTwoFramesInListOrder) {
  TBonus& first = AddBonus<TScore10Plus>(At, At);
  TBonus& second = AddBonus<TScore50Plus>(At + 0.2L, At);
  Game().SetScore(0);
  PlaceHero(At, At);
  Hero().CollectBonus();
  EXPECT_TRUE(first.Collected);
  EXPECT_FALSE(second.Collected);
  EXPECT_EQ(Game().GetScore(), 10);
  Hero().CollectBonus();
  EXPECT_TRUE(second.Collected);
  EXPECT_EQ(Game().GetScore(), 60);
}

// The leftover freezes 2.5 and 1.25 are replaced by 5, not added to it (adding would give 7.5 and
// 6.25).
TEST_F(BonusCollection, SecondClockOrSnowflakeStartsTheFreezeAnew) {
  AddBonus<TClock>(At, At);
  AddBonus<TSnow>(At, At);
  Game().ClockFreeze = 2.5L;
  Game().SnowFreeze = 1.25L;
  PlaceHero(At, At);
  Hero().CollectBonus();
  Hero().CollectBonus();
  EXPECT_EQ(Game().ClockFreeze, 5);
  EXPECT_EQ(Game().SnowFreeze, 5);
}

// A bonus two units to the side is out of reach. Once the hero stands on it, it is taken even with
// the sound setting at 0, and the sound log stays empty.
TEST_F(BonusCollection, NothingIsTakenOutOfReachOrWithSoundOff) {
  TBonus& far = AddBonus<TScore100Plus>(At + 2, At);
  PlaceHero(At, At);
  Hero().CollectBonus();
  EXPECT_FALSE(far.Collected);

  g.Form.Settings.Sound = 0;
  Eng().ClearSoundLog();
  PlaceHero(At + 2, At);
  Hero().CollectBonus();
  EXPECT_TRUE(far.Collected);
  EXPECT_TRUE(Eng().SoundLog().empty());
}

// Each sprite uses a texture the game holds, not one of its own, which is why destroying a bonus
// leaves the texture count as it was.
TEST_F(BonusCollection, StillPicturesAreTheGamesSharedTextures) {
  EXPECT_EQ(Eng().FindSprite(AddBonus<TScore100Plus>(0, 0).Sprite)->Texture, Game().ScoreTextures[1]);
  EXPECT_EQ(Eng().FindSprite(AddBonus<TScore10Minus>(0, 0).Sprite)->Texture, Game().ScoreTextures[4]);
  EXPECT_EQ(Eng().FindSprite(AddBonus<TLifePlus>(0, 0).Sprite)->Texture, Game().LifePlusTexture);
  EXPECT_EQ(Eng().FindSprite(AddBonus<TClock>(0, 0).Sprite)->Texture, Game().ClockTexture);
}

// Forty fresh flakes are enough to meet all three start keys. Each flake is built directly,
// outside the game's list, and goes away at the end of its loop pass.
TEST_F(BonusCollection, SnowflakeStartsOnOneOfThreeAndCyclesFiveEveryQuarterSecond) {
  std::set<int32_t> starts;
  for (int i = 0; i < 40; ++i) {
    TSnow flake(Game());
    flake.Init();
    starts.insert(ShownKey(flake.Sprite));
  }
  EXPECT_EQ(starts, (std::set<int32_t>{1001240, 1001241, 1001242}));

  TBonus& flake = AddBonus<TSnow>(0, 0);  // its Update in AddBonus made the first step
  const int32_t frame = flake.Frame;
  // 250 ms is not enough for a step; each step below waits 251 ms.
  Eng().AdvanceClock(250);
  flake.Update();
  EXPECT_EQ(flake.Frame, frame);
  std::vector<int32_t> keys;
  for (int i = 0; i < 5; ++i) {
    Eng().AdvanceClock(251);
    flake.Update();
    keys.push_back(ShownKey(flake.Sprite));
  }
  // Five steps show five different keys, so the cycle has five frames.
  EXPECT_EQ(std::set<int32_t>(keys.begin(), keys.end()).size(), 5u);
  EXPECT_EQ(keys.back(), 1001240 + frame - 1);  // round the five and back
}

// Four steps of Crystal2 show only two keys, so it cycles through two frames of its own.
TEST_F(BonusCollection, CrystalsAnimateThroughTheirOwnFrames) {
  TBonus& c2 = AddBonus<TCrystal2>(0, 0);
  std::set<int32_t> keys;
  for (int i = 0; i < 4; ++i) {
    Eng().AdvanceClock(251);
    c2.Update();
    keys.insert(ShownKey(c2.Sprite));
  }
  EXPECT_EQ(keys, (std::set<int32_t>{1001220, 1001221}));
}

}  // namespace
