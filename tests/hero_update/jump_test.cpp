// The jump: its rise and fall profile, the hover at the top, and the down key.
#include <vector>

#include "hero/hero_steps.h"
#include "hero_fixture.h"

namespace {

constexpr extended Tolerance = 1e-9L;

TEST_F(HeroUpdateTest, JumpRisesBy5405InNinetyOneFramesHoversAndFallsTheMirroredProfile) {
  TPlatform& ground = AddPlatform(-10, -10);
  StandOn(ground, -10);
  const extended startY = Hero().Y;
  ASSERT_NE(Hero().IdleFrames[1], Hero().WalkFrames[0][1]) << "the poses need the hero's pictures";

  Eng().TapKey(JumpKey);
  Frame();
  EXPECT_TRUE(Hero().Rising);
  EXPECT_NEAR(static_cast<double>(Hero().Y - startY), 0.08, Tolerance);
  EXPECT_EQ(ShownTexture(Hero().Sprite), Hero().WalkFrames[Hero().Direction][1]);
  EXPECT_EQ(Starts(Hero().JumpSound), 1);

  std::vector<extended> rise{Hero().Y - startY};
  std::vector<extended> fall;
  for (int frame = 0; frame < 400 && (Hero().Rising || Hero().Falling); ++frame) {
    const extended before = Hero().Y;
    Frame();
    (Hero().Rising ? rise : fall).push_back(Hero().Y - before);
  }
  ASSERT_FALSE(Hero().Falling) << "the hero never came down";

  // 91 frames up, then 9 hovering frames still counted as rising.
  ASSERT_EQ(rise.size(), 100u);
  extended climbed = 0;
  for (size_t i = 0; i < 91; ++i) {
    EXPECT_GT(rise[i], 0) << "rising frame " << i;
    climbed += rise[i];
  }
  EXPECT_NEAR(static_cast<double>(climbed), 5.405, Tolerance);
  for (size_t i = 91; i < 100; ++i) EXPECT_EQ(rise[i], 0) << "hover frame " << i;

  // The fall: 9 still frames, then the rise's steps in reverse; the frame
  // after them lands the hero where it took off.
  ASSERT_EQ(fall.size(), 101u);
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(fall[i], 0) << "falling frame " << i + 1;
  for (size_t i = 0; i < 91; ++i) EXPECT_NEAR(static_cast<double>(fall[9 + i]), static_cast<double>(-rise[90 - i]), Tolerance);
  EXPECT_NEAR(static_cast<double>(fall[58]), -0.06, Tolerance);
  EXPECT_NEAR(static_cast<double>(fall[59]), -0.08, Tolerance) << "the 60th falling frame is the first at 0.08";
  EXPECT_NEAR(static_cast<double>(Hero().Y), static_cast<double>(startY), Tolerance);
  EXPECT_EQ(Hero().JumpCounter, 0);
  EXPECT_EQ(ShownTexture(Hero().Sprite), Hero().IdleFrames[Hero().IdleFrame]);
}

TEST_F(HeroUpdateTest, DownKeyCutsTheRiseShort) {
  TPlatform& ground = AddPlatform(-10, -10);
  StandOn(ground, -10);
  Eng().TapKey(JumpKey);
  for (int i = 0; i < 10; ++i) Frame();
  ASSERT_TRUE(Hero().Rising);

  Eng().PressKey(DownKey);
  Frame();
  EXPECT_FALSE(Hero().Rising);
  EXPECT_TRUE(Hero().Falling);
}

TEST_F(HeroUpdateTest, DownKeyWhileFallingFreelyDropsThePhaseByThreeAndFallsTwice) {
  AddPlatform(10, -10);  // far to the side: nothing below the hero
  StartFalling(-10, 5, 60);
  Eng().PressKey(DownKey);
  for (int frame = 0; frame < 20; ++frame) {
    const int32_t counter = Hero().JumpCounter;
    const extended y = Hero().Y;
    Frame();
    EXPECT_EQ(Hero().JumpCounter, counter - 3);
    EXPECT_NEAR(static_cast<double>(y - Hero().Y), static_cast<double>(2 * JumpSpeed(counter - 1)), Tolerance);
  }
}

}  // namespace
