// Walking: the three scroll regimes of a step and their limits, and a platform
// side in the way.
#include "hero/hero_steps.h"
#include "hero_fixture.h"

namespace {

constexpr double Tolerance = 1e-9;

// One call of StepRight or StepLeft from a set scroll position, scroll limit and x, with the
// expected position, x and shift of the field afterwards.
struct TStepCase {
  const char* Name;
  bool Right;
  int32_t ScrollPos, ScrollLimit;
  extended X;
  int32_t ExpectedPos;
  extended ExpectedX;
  extended ExpectedShift;  // how far the field moved
};

const TStepCase StepCases[] = {
    {"left half walks right", true, 0, 800, -5, 0, -4.97L, 0},
    {"middle starts the scroll and crosses into it", true, 0, 800, 0, 2, 0, -0.06L},
    {"scrolling", true, 400, 800, 0, 401, 0, -0.03L},
    {"last scroll then walks on", true, 799, 800, 0, 800, 0.03L, -0.03L},
    {"narrow level ends its scroll at 400", true, 399, 400, 0, 400, 0.03L, -0.03L},
    {"walks up to the right edge", true, 800, 800, 15.99L, 800, 16.02L, 0},
    {"stops at the right edge", true, 800, 800, 16, 800, 16, 0},
    {"right half walks left", false, 800, 800, 5, 800, 4.97L, 0},
    {"middle scrolls back twice", false, 800, 800, 0, 798, 0, 0.06L},
    {"scrolling back", false, 400, 800, 0, 399, 0, 0.03L},
    {"last scroll back then walks", false, 1, 800, 0, 0, -0.03L, 0.03L},
    {"stops at the left edge", false, 0, 800, -16, 0, -16, 0},
};

TEST_F(HeroUpdateTest, StepsWalkOrScrollByRegime) {
  // Nothing else moves this platform, so its X after a step is the field shift; it is put back to
  // 0 before each case.
  TPlatform& marker = AddPlatform(0, -30);
  for (const TStepCase& c : StepCases) {
    SCOPED_TRACE(c.Name);
    marker.X = 0;
    Hero().ScrollPos = c.ScrollPos;
    Hero().ScrollLimit = c.ScrollLimit;
    Hero().X = c.X;
    Hero().PlaceSprite();
    c.Right ? StepRight(Hero()) : StepLeft(Hero());
    EXPECT_EQ(Hero().ScrollPos, c.ExpectedPos);
    EXPECT_NEAR(static_cast<double>(Hero().X), static_cast<double>(c.ExpectedX), Tolerance);
    EXPECT_NEAR(static_cast<double>(marker.X), static_cast<double>(c.ExpectedShift), Tolerance);
    EXPECT_FLOAT_EQ(Eng().FindSprite(Hero().Sprite)->Location.x, static_cast<float>(Hero().X));
  }
}

TEST_F(HeroUpdateTest, PlatformSideStopsTheWalkJustShort) {
  const TPlatform& ground = AddPlatform(-8, -10);      // spans x -13..-3
  const TPlatform& wall = AddPlatform(-4, -7.5L, 1);   // its left side at x -5, level with the hero
  StandOn(ground, -10);
  Eng().PressKey(RightKey);

  Frame();
  EXPECT_TRUE(Hero().Walking);
  EXPECT_NEAR(static_cast<double>(Hero().X), -9.91, Tolerance) << "three steps of 0.03 a frame";

  // At 0.09 a frame these hundred frames would carry the hero 9 further, to about -0.91, well past
  // the wall's side at -5, so only the wall can stop it.
  for (int i = 0; i < 100; ++i) Frame();
  const extended heroRight = Hero().X + Hero().HalfWidth;
  const extended wallLeft = wall.X - wall.HalfWidth;
  EXPECT_LT(heroRight, wallLeft);
  // The hero ends less than one step short of the side and is still walking.
  EXPECT_LE(wallLeft - heroRight, 0.03L);
  EXPECT_TRUE(Hero().Walking);
  EXPECT_FALSE(Hero().Falling);
}

}  // namespace
