/*
 * Runs each of the four creature kinds through the shared world fixture. It checks that the
 * resting animation steps one frame per update once more than 100 ms has passed, and wraps after
 * its last frame. It also checks that clearing the game's creature list brings the sprite,
 * texture, particle system, emitter and sound counts back to where they were. A second suite
 * drives StartMoving, StopMoving and Update on single creatures and checks the key each one shows.
 */
#include <gtest/gtest.h>

#include <functional>

#include "world/world_fixture.h"

namespace {

// One row per kind; later resting frames follow RestLeftKey one by one, so frame n shows
// RestLeftKey + n - 1.
struct FreakCase {
  const char* Name;
  std::function<TFreak&(WorldTest&)> Make;
  int32_t Kind;
  int32_t Frames;
  int32_t RestLeftKey;  // key of resting frame 1, facing left
};

class Freaks : public WorldTest, public ::testing::WithParamInterface<FreakCase> {
 public:
  template <class T>
  static std::function<TFreak&(WorldTest&)> Maker() {
    // Every kind is added at (1, 2), which the x check in the first test relies on.
    return [](WorldTest& t) -> TFreak& { return t.AddFreak<T>(1, 2); };
  }
};

const FreakCase FreakCases[] = {
    {"hedgehog", Freaks::Maker<THedgehog>(), 1, 3, 1000100},
    {"caterpillar", Freaks::Maker<TCaterpillar>(), 2, 4, 1000200},
    {"fish", Freaks::Maker<TFish>(), 3, 3, 1000300},
    {"snail", Freaks::Maker<TSnail>(), 4, 3, 1000400},
};

TEST_P(Freaks, RestingAnimationCyclesItsFramesOnTheClock) {
  const FreakCase& c = GetParam();
  TFreak& f = c.Make(*this);
  EXPECT_EQ(f.Kind(), c.Kind);
  EXPECT_EQ(f.HalfWidth, 8.0L / 15);
  EXPECT_EQ(ShownKey(f.Sprite), c.RestLeftKey);
  EXPECT_EQ(Eng().FindSprite(f.Sprite)->Priority, 2);
  EXPECT_FLOAT_EQ(Location(f.Sprite).x, 1);

  f.Update();  // the first change is due at once: the stamp starts at 0
  EXPECT_EQ(ShownKey(f.Sprite), c.RestLeftKey + 1);
  Eng().AdvanceClock(100);
  f.Update();  // exactly 100 ms is not yet more than 100
  EXPECT_EQ(ShownKey(f.Sprite), c.RestLeftKey + 1);
  // The loop runs Frames - 1 times, taking frame 2 on to the last and then back to 1; for the
  // caterpillar's 4 frames the passes show frames 3, 4 and 1.
  for (int32_t step = 2; step <= c.Frames; ++step) {
    // 101 ms is the least whole count over the 100 ms interval.
    Eng().AdvanceClock(101);
    f.Update();
  }
  EXPECT_EQ(f.RestFrame, 1);  // wrapped after the last frame
  EXPECT_EQ(ShownKey(f.Sprite), c.RestLeftKey);
}

TEST_P(Freaks, DestroyReleasesEveryEngineObject) {
  // Counts are taken before the creature exists, so whatever the fixture already made, such as the
  // hero and sand clock, cancels out.
  const size_t sprites = Eng().LiveSprites(), textures = Eng().LiveTextures();
  const size_t systems = Eng().LiveParticleSystems(), emitters = Eng().LiveEmitters(), sounds = Eng().LiveSounds();
  TFreak& f = GetParam().Make(*this);
  EXPECT_EQ(Eng().LiveParticleSystems(), systems + 10);  // one per rope point
  EXPECT_EQ(Eng().FindSound(f.DemutationSound)->File, "sound\\demutation.wav");
  // The list owns each creature through a unique_ptr, so clearing it runs the destructor.
  Game().Freaks.clear();
  EXPECT_EQ(Eng().LiveSprites(), sprites);
  EXPECT_EQ(Eng().LiveTextures(), textures);
  EXPECT_EQ(Eng().LiveParticleSystems(), systems);
  EXPECT_EQ(Eng().LiveEmitters(), emitters);
  EXPECT_EQ(Eng().LiveSounds(), sounds);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Freaks, ::testing::ValuesIn(FreakCases),
                         [](const auto& info) { return std::string(info.param.Name); });

using FreakMoves = WorldTest;

TEST_F(FreakMoves, CaterpillarTurnsOnlyWhenAskedTheOtherWay) {
  TFreak& f = AddFreak<TCaterpillar>(0, 0);
  f.StartMoving(0);  // already facing left: keeps resting
  EXPECT_FALSE(f.Moving);
  EXPECT_EQ(ShownKey(f.Sprite), 1000200);

  f.StartMoving(1);
  EXPECT_TRUE(f.Moving);
  EXPECT_EQ(f.Direction, 1);
  EXPECT_EQ(ShownKey(f.Sprite), 1000212);  // right moving row starts at image 12

  f.Update();
  EXPECT_EQ(ShownKey(f.Sprite), 1000213);
  f.StopMoving();
  EXPECT_FALSE(f.Moving);
  EXPECT_EQ(ShownKey(f.Sprite), 1000208);  // right resting frame 1

  f.StartMoving(0);  // from resting the other way
  EXPECT_TRUE(f.Moving);
  EXPECT_EQ(ShownKey(f.Sprite), 1000204);
}

// Asking the hedgehog for direction 1 starts it moving but leaves Direction at 0, and its moving
// row starts at key 1000103, right after its three resting frames.
TEST_F(FreakMoves, HedgehogMovesInEveryDirectionWithoutTurning) {
  TFreak& f = AddFreak<THedgehog>(0, 0);
  f.StopMoving();  // resting already: nothing
  EXPECT_EQ(ShownKey(f.Sprite), 1000100);
  f.StartMoving(1);
  EXPECT_TRUE(f.Moving);
  EXPECT_EQ(f.Direction, 0);
  EXPECT_EQ(ShownKey(f.Sprite), 1000103);
  f.Update();
  EXPECT_EQ(ShownKey(f.Sprite), 1000104);
  f.StartMoving(0);  // moving already: nothing
  EXPECT_EQ(f.MoveFrame, 2);
  EXPECT_EQ(ShownKey(f.Sprite), 1000104);
}

TEST_F(FreakMoves, RemovedCreatureNoLongerAnimates) {
  TFreak& f = AddFreak<TFish>(0, 0);
  f.StartMoving(1);
  f.Removed = true;
  const int32_t shown = ShownKey(f.Sprite);
  Eng().AdvanceClock(500);
  f.Update();
  EXPECT_EQ(ShownKey(f.Sprite), shown);
}

}  // namespace
