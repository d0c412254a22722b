/*
 * Checks the four enemy kinds on a single platform of three blocks. It covers their pictures while
 * walking, eating and dying, and the release of engine objects. It covers turning at the bounds
 * and bouncing, eating creatures and what that does to the score. It covers catching the hero,
 * with a life to spare or on the last one, the game states in which nothing is caught, and the
 * snow freeze. Most steps advance the clock by 101 ms before an Update, which is enough for one
 * picture step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "shell/main_form.h"
#include "world/world_fixture.h"

namespace {

// Enemies stand on platform 0: centre (0, 0), three blocks, so the patrol
// bounds are x = ±2.8 and the rest height is 0.75 + 0.4 + 0.1.
constexpr extended RestHeight = 1.25L;

// Every test starts with platform 0 in place; AddEnemy(0, x) puts an enemy on it at x.
class EnemyTest : public WorldTest {
 public:
  void SetUp() override {
    WorldTest::SetUp();
    AddPlatform(0, 0, 3);
  }
  // One frame of the enemy, a clock step later.
  void Step(TEnemy& e, uint32_t ms = 101) {
    // With 101 ms the kind tests see one walking frame per call; DeathBurst calls it with 1 ms so
    // that the pictures hold still.
    Eng().AdvanceClock(ms);
    e.Update();
  }
  // The hero standing on the ground with its box over the enemy's.
  void HeroOn(const TEnemy& e) { PlaceHero(e.X, e.Y + 0.5L); }
};

// One row per enemy kind: for each of walking, eating and dying, the first picture key and the
// number of frames.
struct KindCase {
  const char* Name;
  std::function<TEnemy&(EnemyTest&)> Make;
  int32_t Kind;
  uint8_t StartDirection;
  int32_t FirstWalkKey;  // row of the starting direction, frame 1
  int32_t WalkFrames;
  int32_t FirstEatKey;
  int32_t EatFrames;
  int32_t FirstDieKey;
  int32_t DieFrames;
  // The sprite's scale. PictureOffset is the sprite's y minus the enemy's Y.
  Vec2f Scale;
  float PictureOffset;
};

template <class T>
std::function<TEnemy&(EnemyTest&)> Maker() {
  return [](EnemyTest& t) -> TEnemy& { return t.AddEnemy<T>(0, 0); };
}

// For example, Enemy1 starts with direction 1. It walks through keys 1000507 to 1000512, eats with
// 1000514 and 1000515, and dies through 1000517 to 1000519. Enemy4 is drawn twice as wide.
const KindCase KindCases[] = {
    {"Enemy1", Maker<TEnemy1>(), 1, 1, 1000507, 6, 1000514, 2, 1000517, 3, {2.1333334f, 2.1333334f}, -0.45f},
    {"Enemy2", Maker<TEnemy2>(), 2, 0, 1000600, 6, 1000606, 4, 1000611, 4, {2.1333334f, 2.1333334f}, 0.2f},
    {"Enemy3", Maker<TEnemy3>(), 3, 1, 1000704, 4, 1000708, 2, 1000711, 3, {2.1333334f, 2.1333334f}, 0.2f},
    {"Enemy4", Maker<TEnemy4>(), 4, 1, 1000804, 4, 1000808, 2, 1000811, 3, {4.2666669f, 2.1333334f}, 0},
};

class EnemyKinds : public EnemyTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EnemyKinds, WalksEatsAndDiesWithItsOwnPictures) {
  const KindCase& c = GetParam();
  TEnemy& e = c.Make(*this);
  EXPECT_EQ(e.Kind(), c.Kind);
  EXPECT_EQ(e.Direction, c.StartDirection);
  EXPECT_EQ(ShownKey(e.Sprite), c.FirstWalkKey);
  const auto* sprite = Eng().FindSprite(e.Sprite);
  EXPECT_FLOAT_EQ(sprite->Scale.x, c.Scale.x);
  EXPECT_FLOAT_EQ(sprite->Scale.y, c.Scale.y);
  EXPECT_NEAR(sprite->Location.y - static_cast<float>(e.Y), c.PictureOffset, 1e-5);
  EXPECT_EQ(sprite->Priority, 2);

  // Walking: one frame step per update, wrapping after the last cycled frame.
  for (int32_t frame = 2; frame <= c.WalkFrames; ++frame) {
    Step(e);
    EXPECT_EQ(ShownKey(e.Sprite), c.FirstWalkKey + frame - 1);
  }
  // One more step after the last walking frame wraps back to frame 1.
  Step(e);
  EXPECT_EQ(ShownKey(e.Sprite), c.FirstWalkKey);

  // A creature in reach is eaten; the meal shows its frames, then walking frame 1.
  TFreak& meal = AddFreak<TSnail>(e.X, e.Y);
  // A snail put at the enemy's own position is in reach, so this step eats it.
  Step(e);
  ASSERT_TRUE(e.Eating);
  EXPECT_TRUE(meal.Removed);
  EXPECT_FALSE(Shown(meal.Sprite));
  // Each eating frame is checked before its step; after EatFrames steps the meal is over and
  // walking frame 1 shows.
  for (int32_t frame = 1; frame <= c.EatFrames; ++frame) {
    EXPECT_EQ(ShownKey(e.Sprite), c.FirstEatKey + frame - 1);
    Step(e);
  }
  EXPECT_FALSE(e.Eating);
  EXPECT_EQ(ShownKey(e.Sprite), c.FirstWalkKey);

  // Stomped: the dying frames, then dead on the last one.
  e.Stomp();
  EXPECT_TRUE(e.Dying);
  // DieFrames - 1 steps lead from the first dying picture to the last, where Dead is set.
  for (int32_t frame = 1; frame < c.DieFrames; ++frame) {
    EXPECT_EQ(ShownKey(e.Sprite), c.FirstDieKey + frame - 1);
    Step(e);
  }
  EXPECT_TRUE(e.Dead);
  EXPECT_FALSE(e.Dying);
  EXPECT_EQ(ShownKey(e.Sprite), c.FirstDieKey + c.DieFrames - 1);
  const extended x = e.X;
  Step(e);  // dead: inert
  EXPECT_EQ(e.X, x);
  EXPECT_EQ(ShownKey(e.Sprite), c.FirstDieKey + c.DieFrames - 1);
}

// As for bonuses: clearing the game's enemy list destroys the enemy, and every count must return
// to its value before.
TEST_P(EnemyKinds, DestroyReleasesEveryEngineObject) {
  const size_t sprites = Eng().LiveSprites(), textures = Eng().LiveTextures();
  const size_t systems = Eng().LiveParticleSystems(), emitters = Eng().LiveEmitters(), sounds = Eng().LiveSounds();
  GetParam().Make(*this);
  Game().Enemies.clear();
  EXPECT_EQ(Eng().LiveSprites(), sprites);
  EXPECT_EQ(Eng().LiveTextures(), textures);
  EXPECT_EQ(Eng().LiveParticleSystems(), systems);
  EXPECT_EQ(Eng().LiveEmitters(), emitters);
  EXPECT_EQ(Eng().LiveSounds(), sounds);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnemyKinds, ::testing::ValuesIn(KindCases),
                         [](const auto& info) { return std::string(info.param.Name); });

using EnemyPatrol = EnemyTest;

TEST_F(EnemyPatrol, TurningAtABoundCostsAFrameAndShowsTheOtherRow) {
  TEnemy& e = AddEnemy<TEnemy1>(0, 2.7L);
  // The walking picture then does not step, so the shown key shows only the turn.
  e.WalkTick = Eng().TickCount();  // no walking frame step in these frames
  e.Update();
  // Each update moves 0.03: 2.7 becomes 2.73, and three more updates make 2.82.
  EXPECT_NEAR(static_cast<double>(e.X), 2.73, 1e-12);
  for (int i = 0; i < 3; ++i) e.Update();
  EXPECT_NEAR(static_cast<double>(e.X), 2.82, 1e-12);  // past the bound at 2.8
  EXPECT_EQ(e.Direction, 1);
  // A frame is spent on the turn: direction becomes 0 and the left row's first picture shows.
  e.Update();  // turns without moving
  EXPECT_NEAR(static_cast<double>(e.X), 2.82, 1e-12);
  EXPECT_EQ(e.Direction, 0);
  EXPECT_EQ(ShownKey(e.Sprite), 1000500);  // left row, frame 1
  // Then it walks left again: 2.82 - 0.03 = 2.79.
  e.Update();
  EXPECT_NEAR(static_cast<double>(e.X), 2.79, 1e-12);
}

// Enemy2 starts at -2.9, past the left bound of -2.8. Its first Update flips only its direction,
// keeping walking frame 3.
TEST_F(EnemyPatrol, BouncerFlipsOnlyItsDirectionAndHopsOverItsRestHeight) {
  TEnemy& e = AddEnemy<TEnemy2>(0, -2.9L);
  e.WalkTick = Eng().TickCount();
  e.WalkFrame = 3;
  e.Update();  // starts left, already at the left bound
  EXPECT_EQ(e.Direction, 1);
  EXPECT_EQ(e.WalkFrame, 3);
  EXPECT_EQ(e.Y, RestHeight);  // |sin 0|
  extended highest = 0;
  // Each update adds 0.1 to the phase, and the height over rest is 0.5 |sin phase|.
  for (int i = 1; i <= 63; ++i) {
    e.Update();
    // The phase starts again at 0 once it passes a full turn (6.3 > 2 pi).
    const double phase = i == 63 ? 0 : 0.1 * i;
    EXPECT_NEAR(static_cast<double>(e.Y - RestHeight), 0.5 * std::fabs(std::sin(phase)), 1e-9) << i;
    highest = std::max(highest, e.Y - RestHeight);
  }
  // The highest point comes near phase 1.6: 0.5 sin 1.6 is about 0.4998.
  EXPECT_GT(highest, 0.49L);
  e.Stomp();
  // Once dying, the height falls back to the rest height at once.
  e.Update();  // dying: the bounce stops on the platform
  EXPECT_EQ(e.Y, RestHeight);
}

// Platform index 7 (and later -1) lies outside the list of one platform. The enemy stays where it
// is but keeps animating, and after a stomp it still dies.
TEST_F(EnemyPatrol, PlatformIndexOutsideTheListLeavesTheEnemyStandingStill) {
  TEnemy& e = AddEnemy<TEnemy2>(0, 1);
  e.PlatformIndex = 7;
  const extended x = e.X, y = e.Y;
  const int32_t shown = ShownKey(e.Sprite);
  for (int i = 0; i < 5; ++i) Step(e);
  EXPECT_EQ(e.X, x);
  EXPECT_EQ(e.Y, y);
  EXPECT_NE(ShownKey(e.Sprite), shown);  // still animating
  e.PlatformIndex = -1;
  e.Stomp();
  for (int i = 0; i < 5; ++i) Step(e);
  EXPECT_TRUE(e.Dead);
}

using EnemyMeals = EnemyTest;

// The fish at the enemy's x and the hedgehog 0.1 to the side are both in reach, but one Update
// eats only the fish: 25 - 10 = 15. After the meal, the hedgehog is moved onto the enemy and
// eaten: 15 - 10 = 5.
TEST_F(EnemyMeals, OnlyTheFirstOfTwoCreaturesInReachIsEatenThenTheOther) {
  TEnemy& e = AddEnemy<TEnemy3>(0, 0);
  TFreak& first = AddFreak<TFish>(0, e.Y);
  TFreak& second = AddFreak<THedgehog>(0.1L, e.Y);
  Game().SetScore(25);
  e.Update();
  EXPECT_TRUE(first.Removed);
  EXPECT_FALSE(second.Removed);
  EXPECT_EQ(Game().GetScore(), 15);
  // At most three steps, so that a meal that never ended fails at the ASSERT instead of looping.
  for (int i = 0; i < 3 && e.Eating; ++i) Step(e);
  ASSERT_FALSE(e.Eating);
  second.X = e.X;
  Step(e);
  EXPECT_TRUE(second.Removed);
  EXPECT_EQ(Game().GetScore(), 5);
}

// A creature the hero carries is eaten like any other. At a score of 5 the score stays 5.
TEST_F(EnemyMeals, EatingACreatureAtAScoreOfFiveLeavesFiveAndPlaysTheMealSound) {
  TEnemy& e = AddEnemy<TEnemy1>(0, 0);
  TFreak& carried = AddFreak<TCaterpillar>(0, e.Y);
  carried.IsCarried = true;  // a follower can be eaten too
  Hero().Carried.push_back(&carried);
  Game().SetScore(5);
  e.Update();
  EXPECT_TRUE(carried.Removed);
  EXPECT_EQ(Game().GetScore(), 5);
  Step(e);
  // Checked after one more step; the sound started exactly once.
  EXPECT_EQ(SoundStarts("sound\\eating.wav"), 1);
}

// Enemy4 eats the snail in the same Update in which the hero stands over it. No life is lost and
// no rewind starts.
TEST_F(EnemyMeals, NoCatchInTheFrameOfAMeal) {
  TEnemy& e = AddEnemy<TEnemy4>(0, 0);
  AddFreak<TSnail>(0, e.Y);
  HeroOn(e);
  Game().SetLives(3);
  e.Update();
  EXPECT_TRUE(e.Eating);
  EXPECT_EQ(Game().GetLives(), 3);
  EXPECT_FALSE(Game().Rewinding);
}

// A stomp during a meal shows the first dying picture and plays the death sound at once. Then the
// remaining eating pictures 1000607 to 1000609 follow. Only after the meal do the dying pictures
// go on from 1000612 to 1000614.
TEST_F(EnemyMeals, StompedWhileEatingFinishesTheMealBeforeDying) {
  TEnemy& e = AddEnemy<TEnemy2>(0, 0);
  AddFreak<TFish>(0, e.Y);
  e.Update();
  ASSERT_TRUE(e.Eating);
  e.Stomp();
  EXPECT_EQ(ShownKey(e.Sprite), 1000611);  // the first dying picture at once
  EXPECT_EQ(SoundStarts("sound\\enemy_die.wav"), 1);
  // The stomp restarted the meal at frame 1: four eating frames to go.
  for (int32_t frame = 2; frame <= 4; ++frame) {
    Step(e);
    EXPECT_TRUE(e.Eating);
    EXPECT_EQ(ShownKey(e.Sprite), 1000606 + frame - 1);
  }
  EXPECT_EQ(Eng().FindEmitter(e.Emitter)->Emits, 0);  // no burst during the meal
  Step(e);
  EXPECT_FALSE(e.Eating);
  EXPECT_TRUE(e.Dying);
  Step(e);  // now the death: burst and dying pictures
  EXPECT_GT(Eng().FindEmitter(e.Emitter)->Emits, 0);
  EXPECT_EQ(ShownKey(e.Sprite), 1000612);
  for (int i = 0; i < 3 && !e.Dead; ++i) Step(e);
  EXPECT_TRUE(e.Dead);
  EXPECT_EQ(ShownKey(e.Sprite), 1000614);
}

TEST_F(EnemyMeals, DeathBurstLastsThirtyNineFramesAtMost) {
  TEnemy& e = AddEnemy<TEnemy1>(0, 0);
  e.Stomp();
  for (int i = 0; i < 60; ++i) Step(e, 1);  // the dying pictures wait for the clock
  EXPECT_TRUE(e.Dying);
  // Sixty steps of 1 ms keep the enemy dying, yet the burst stops after 39 emissions.
  EXPECT_EQ(Eng().FindEmitter(e.Emitter)->Emits, 39);
  const Vec3f at = Eng().FindEmitter(e.Emitter)->Location;
  // The burst is at the enemy's height scaled by 5.5/16, like bonus sparkles.
  EXPECT_NEAR(at.y, static_cast<float>(e.Y * 5.5L / 16), 1e-5);
}

class EnemyCatch : public EnemyTest {
 public:
  // Enemy1 at x 0 with the hero standing over it, so its next Update catches the hero.
  TEnemy& Catcher() {
    TEnemy& e = AddEnemy<TEnemy1>(0, 0);
    HeroOn(e);
    return e;
  }
};

TEST_F(EnemyCatch, WithLivesToSpareCostsALifeTenPointsAndTheFollowers) {
  TEnemy& e = Catcher();
  // The follower is far from the enemy, so it is only dropped, not eaten.
  TFreak& follower = AddFreak<THedgehog>(-9, 5);
  follower.IsCarried = true;
  Hero().Carried.push_back(&follower);
  Hero().StartWalking(1);
  const extended heroX = Hero().X, heroY = Hero().Y;
  Game().SetLives(3);
  Game().SetScore(25);
  Game().ShowLifeIcons();

  // A catch with three lives: 3 becomes 2 and the score 25 becomes 15. A rewind starts, the shout
  // plays, and the followers are let go. The burst is placed at the hero's old position scaled by
  // 5.5/16. The enemy starts eating with its first eating picture, 1000514.
  e.Update();

  EXPECT_EQ(Game().GetLives(), 2);
  EXPECT_EQ(Game().GetScore(), 15);
  EXPECT_TRUE(Game().Rewinding);
  EXPECT_EQ(SoundStarts("sound\\shout.wav"), 1);
  EXPECT_TRUE(Hero().Carried.empty());
  EXPECT_FALSE(follower.IsCarried);
  EXPECT_FALSE(follower.Removed);
  EXPECT_NEAR(Game().BurstPosition.x, static_cast<float>(heroX * 5.5L / 16), 1e-6);
  EXPECT_NEAR(Game().BurstPosition.y, static_cast<float>(heroY * 5.5L / 16), 1e-6);
  // Back on the start platform, hidden until the rewind is over.
  EXPECT_EQ(Hero().X, -10);
  // The rest height on the start platform, like the enemy's 0.75 + 0.4 + 0.1.
  EXPECT_EQ(Hero().Y, 0.75L + Hero().HalfHeight + 0.1L);
  EXPECT_FALSE(Shown(Hero().Sprite));
  EXPECT_FLOAT_EQ(Location(Hero().Sprite).x, -10);
  EXPECT_FALSE(Hero().Walking);
  // The idle picture of the hero's idle frame, walking stopped.
  EXPECT_EQ(ShownKey(Hero().Sprite), 1000999 + Hero().IdleFrame);
  EXPECT_FALSE(Shown(Game().LifeIcons[3]));
  EXPECT_TRUE(Shown(Game().LifeIcons[2]));
  EXPECT_TRUE(Shown(Game().SplashSprite));
  EXPECT_EQ(Game().SplashTimer, 1.0L);
  EXPECT_TRUE(e.Eating);
  EXPECT_EQ(ShownKey(e.Sprite), 1000514);
  EXPECT_FALSE(Game().Stopped);
}

// With the score at 5 a catch costs a life but no points.
TEST_F(EnemyCatch, ScoreOfFiveStaysWhileALifeIsLost) {
  TEnemy& e = Catcher();
  Game().SetLives(2);
  Game().SetScore(5);
  e.Update();
  EXPECT_EQ(Game().GetLives(), 1);
  EXPECT_EQ(Game().GetScore(), 5);
}

// On the last life the catch stops the game instead of rewinding. The game-over sprite shows,
// Timer6 runs, and both sounds play. Lives and score stay as they were, and the enemy does not
// start eating.
TEST_F(EnemyCatch, OnTheLastLifeEndsTheGameAndKeepsLivesAndScore) {
  TEnemy& e = Catcher();
  Game().SetLives(1);
  Game().SetScore(40);
  e.Update();
  EXPECT_TRUE(Game().Stopped);
  EXPECT_TRUE(Shown(g.Form.GameOverSprite));
  EXPECT_TRUE(g.Form.Timer6.Enabled());
  EXPECT_EQ(Eng().FindSprite(Hero().Sprite)->Priority, 2);
  EXPECT_EQ(SoundStarts("sound\\shout.wav"), 1);
  EXPECT_EQ(SoundStarts("sound\\game_over.wav"), 1);
  EXPECT_EQ(Game().GetLives(), 1);
  EXPECT_EQ(Game().GetScore(), 40);
  EXPECT_FALSE(Game().Rewinding);
  EXPECT_FALSE(e.Eating);
  // The hero, now left alone, is not caught again frame after frame.
  e.Update();
  // The second Update catches nothing: the game-over sound still started only once.
  EXPECT_EQ(SoundStarts("sound\\game_over.wav"), 1);
}

// Each case sets one game state in which a catch must not happen.
struct NoCatchCase {
  const char* Name;
  std::function<void(TGame&)> Arrange;
};

class EnemyNoCatch : public EnemyCatch, public ::testing::WithParamInterface<NoCatchCase> {};

// With any arranged state, the hero stands over the enemy yet keeps three lives. The enemy does
// not eat and no shout plays.
TEST_P(EnemyNoCatch, LeavesTheHeroAlone) {
  TEnemy& e = Catcher();
  Game().SetLives(3);
  GetParam().Arrange(Game());
  e.Update();
  EXPECT_EQ(Game().GetLives(), 3);
  EXPECT_FALSE(e.Eating);
  EXPECT_EQ(SoundStarts("sound\\shout.wav"), 0);
}

const NoCatchCase NoCatchCases[] = {
    {"HeroFalling", [](TGame& game) { game.Hero->Falling = true; }},
    {"HeroRising", [](TGame& game) { game.Hero->Rising = true; }},
    {"Intro", [](TGame& game) { game.Intro = true; }},
    {"Rewinding", [](TGame& game) { game.Rewinding = true; }},
    {"GameOver", [](TGame& game) { game.Stopped = true; }},
};

INSTANTIATE_TEST_SUITE_P(Cases, EnemyNoCatch, ::testing::ValuesIn(NoCatchCases),
                         [](const auto& info) { return std::string(info.param.Name); });

using SnowFreeze = EnemyTest;

// A walking enemy is held by the snow freeze. A stomped one still runs its whole death: it reaches
// its last dying picture and fires its burst.
TEST_F(SnowFreeze, HoldsWalkingEnemiesButLetsAStompedOneDieWhole) {
  AddFreak<TFish>(10, 10);  // a creature left keeps the level going
  TEnemy& walker = AddEnemy<TEnemy3>(0, -1);
  TEnemy& stomped = AddEnemy<TEnemy1>(0, 1);
  Game().Stopped = true;  // only the world's common part runs in UpdateFrame
  Game().SnowFreeze = 5;
  stomped.Stomp();
  const extended x = walker.X;
  const int32_t shown = ShownKey(walker.Sprite);
  // Sixty frames of 13 ms each.
  for (int i = 0; i < 60; ++i) {
    Eng().AdvanceClock(13);
    Game().UpdateFrame();
  }
  EXPECT_EQ(walker.X, x);
  EXPECT_EQ(ShownKey(walker.Sprite), shown);
  EXPECT_TRUE(stomped.Dead);
  EXPECT_EQ(ShownKey(stomped.Sprite), 1000519);  // the last dying picture
  EXPECT_GT(Eng().FindEmitter(stomped.Emitter)->Emits, 0);
  // The freeze drops by 0.01333 per UpdateFrame: 5 - 60 × 0.01333 = 4.2002.
  EXPECT_NEAR(static_cast<double>(Game().SnowFreeze), 5 - 60 * 0.01333, 1e-9);
}

}  // namespace
