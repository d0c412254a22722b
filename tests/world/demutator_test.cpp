/*
 * Checks the four demutator stations, run through a table of their kind and first picture key. It
 * checks each station's shape and its opening and closing through three frames. A step comes only
 * after more than 100 ms since the last one, except for the first step of a new station. Further
 * tests set both flags at once, and check that stations free their sprite and the pictures they
 * share by key.
 */
#include <gtest/gtest.h>

#include <functional>

#include "world/world_fixture.h"

namespace {

// FirstKey is the closed picture; opening shows FirstKey + 1 and then FirstKey + 2.
struct StationCase {
  const char* Name;
  std::function<TDemutator&(WorldTest&)> Make;
  int32_t Kind;
  int32_t FirstKey;
};

class Stations : public WorldTest, public ::testing::WithParamInterface<StationCase> {
 public:
  template <class T>
  static std::function<TDemutator&(WorldTest&)> Maker() {
    // Each station stands at (2, 3): its sprite's y is checked to be 3.
    return [](WorldTest& t) -> TDemutator& { return t.AddDemutator<T>(2, 3); };
  }
};

const StationCase StationCases[] = {
    {"hedgehog", Stations::Maker<THedgehogDemutator>(), 1, 1000150},
    {"caterpillar", Stations::Maker<TCaterpillarDemutator>(), 2, 1000250},
    {"fish", Stations::Maker<TFishDemutator>(), 3, 1000350},
    {"snail", Stations::Maker<TSnailDemutator>(), 4, 1000450},
};

TEST_P(Stations, OpensInTwoStepsAndClosesInTwo) {
  const StationCase& c = GetParam();
  TDemutator& d = c.Make(*this);
  EXPECT_EQ(d.Kind(), c.Kind);
  // Half width 4/3, drawn at an x scale of 4.2666669.
  EXPECT_EQ(d.HalfWidth, 4.0L / 3);
  EXPECT_FLOAT_EQ(Eng().FindSprite(d.Sprite)->Scale.x, 4.2666669f);
  EXPECT_FLOAT_EQ(Location(d.Sprite).y, 3);
  EXPECT_EQ(ShownKey(d.Sprite), c.FirstKey);

  d.Update();  // at rest, nothing asked
  EXPECT_EQ(d.Frame, 1);

  // Open sets Opening; the first Update steps at once, without waiting for the clock.
  d.Open();
  d.Update();  // the first step of a new station is not delayed
  EXPECT_EQ(ShownKey(d.Sprite), c.FirstKey + 1);
  // Exactly 100 ms is not enough: the frame stays 2. One more ms makes 101 and the step to frame
  // 3, which ends the opening.
  Eng().AdvanceClock(100);
  d.Update();
  EXPECT_EQ(d.Frame, 2);
  Eng().AdvanceClock(1);
  d.Update();
  EXPECT_EQ(ShownKey(d.Sprite), c.FirstKey + 2);
  EXPECT_FALSE(d.Opening);

  // Closing takes two steps of 101 ms, from frame 3 back to frame 1.
  d.Close();
  Eng().AdvanceClock(101);
  d.Update();
  Eng().AdvanceClock(101);
  d.Update();
  EXPECT_EQ(ShownKey(d.Sprite), c.FirstKey);
  EXPECT_FALSE(d.Closing);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Stations, ::testing::ValuesIn(StationCases),
                         [](const auto& info) { return std::string(info.param.Name); });

using StationFlags = WorldTest;

// With both flags set, the opening runs first (2, 3) and then the closing (2, 1). After that the
// frame stays 1 and both flags are clear.
TEST_F(StationFlags, BothFlagsAtRestRunForwardThenBack) {
  TDemutator& d = AddDemutator<TFishDemutator>(0, 0);
  d.Open();
  d.Close();
  std::vector<int32_t> frames;
  for (int i = 0; i < 6; ++i) {
    d.Update();
    frames.push_back(d.Frame);
    // 101 ms per update, just past the wait for a step.
    Eng().AdvanceClock(101);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{2, 3, 2, 1, 1, 1}));
  EXPECT_FALSE(d.Opening || d.Closing);
}

TEST_F(StationFlags, DestroyFreesSpriteAndPictures) {
  const size_t sprites = Eng().LiveSprites(), textures = Eng().LiveTextures();
  AddDemutator<TSnailDemutator>(0, 0);
  AddDemutator<TSnailDemutator>(5, 0);  // shares the pictures by key
  // Three pictures for two stations: the second added none.
  EXPECT_EQ(Eng().LiveTextures(), textures + 3);
  // Clearing the list destroys both stations; the shared pictures are freed only with the last
  // one.
  Game().Demutators.clear();
  EXPECT_EQ(Eng().LiveSprites(), sprites);
  EXPECT_EQ(Eng().LiveTextures(), textures);
}

}  // namespace
