/*
 * Checks the sand clock the fixture's game creates: its starting picture and place, which of its
 * seven pictures shows for a share of time left, the warning sound, the case where time has run
 * out or the total is zero, and the red pulse near the end. ShowTime fixes the total at 70.1 and
 * runs one Update.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "world/sandclock.h"
#include "world/world_fixture.h"

namespace {

// Frame n shows key 1000059 + n, so frames 1 to 7 are keys 1000060 to 1000066.
constexpr int32_t FrameKey(int32_t frame) { return 1000059 + frame; }

class Sandclock : public WorldTest {
 public:
  TSandclock& Clock() { return *Game().Sandclock; }
  // The clock's update with `left` of a 70.1 total remaining.
  void ShowTime(extended left) {
    Game().TimeTotal = 70.1L;
    Game().TimeLeft = left;
    Clock().Update();
  }
};

TEST_F(Sandclock, InitShowsTheFullClockInTheTopRightCorner) {
  EXPECT_EQ(Clock().Frame, 7);
  EXPECT_EQ(ShownKey(Clock().Sprite), FrameKey(7));
  EXPECT_FLOAT_EQ(Location(Clock().Sprite).x, 14);
  EXPECT_FLOAT_EQ(Location(Clock().Sprite).y, 10);
}

struct TimeCase {
  extended Left;
  int32_t Frame;
};

class SandclockFrames : public Sandclock, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(SandclockFrames, PictureFollowsTheShareOfTimeLeft) {
  ShowTime(GetParam().Left);
  // The cases fit frame = ceil(7 × left / total), never below 1. For example, 60.1 gives 6.0014
  // and so 7, while 60.08 gives 5.9993 and so 6.
  EXPECT_EQ(Clock().Frame, GetParam().Frame);
  EXPECT_EQ(ShownKey(Clock().Sprite), FrameKey(GetParam().Frame));
}

// One seventh of 70.1 is 10.0143, six sevenths 60.0857, two sevenths 20.0286.
INSTANTIATE_TEST_SUITE_P(Shares, SandclockFrames,
                         ::testing::Values(TimeCase{70, 7}, TimeCase{60.1L, 7}, TimeCase{60.08L, 6},
                                           TimeCase{55, 6}, TimeCase{45, 5}, TimeCase{35, 4}, TimeCase{25, 3},
                                           TimeCase{20.03L, 3}, TimeCase{20.02L, 2}, TimeCase{10.02L, 2},
                                           TimeCase{10, 1}, TimeCase{0, 1}));

TEST_F(Sandclock, WarningSoundsOnlyWhenPassingFromThreeToTwo) {
  Eng().ClearSoundLog();
  ShowTime(25);  // 3
  ShowTime(15);  // 3 -> 2
  EXPECT_EQ(SoundStarts("sound\\out_time.wav"), 1);
  ShowTime(5);  // 2 -> 1
  ShowTime(25);
  ShowTime(5);  // 3 -> 1 jumps over 2
  ShowTime(35);
  ShowTime(15);  // 4 -> 2
  EXPECT_EQ(SoundStarts("sound\\out_time.wav"), 1);

  // With the sound setting off, the same 3 to 2 passage starts no sound.
  g.Form.Settings.Sound = 0;
  ShowTime(25);
  ShowTime(15);
  EXPECT_EQ(SoundStarts("sound\\out_time.wav"), 1);
}

TEST_F(Sandclock, TimeUpOrANonsenseTotalLeavesThePicture) {
  ShowTime(5);
  ShowTime(-3);  // time is up: f is 1 or less
  EXPECT_EQ(Clock().Frame, 1);
  ShowTime(-100);
  EXPECT_EQ(Clock().Frame, 1);
  Game().TimeTotal = 0;  // a damaged total names no picture
  Game().TimeLeft = 10;
  Clock().Update();
  Game().TimeLeft = 0;
  Clock().Update();
  EXPECT_EQ(Clock().Frame, 1);
}

TEST_F(Sandclock, PulsesRedInTheLastTwoSevenths) {
  ShowTime(30);
  EXPECT_FLOAT_EQ(Eng().FindSprite(Clock().Sprite)->Color[1], 1);
  // At 15 of 70.1 the frame is 2; each update adds 0.1 to Phase and sets green and blue to
  // sin(Phase), with red kept at 1.
  for (int i = 1; i <= 20; ++i) {
    ShowTime(15);
    const auto* s = Eng().FindSprite(Clock().Sprite);
    EXPECT_NEAR(s->Color[1], std::sin(0.1 * i), 1e-6);
    EXPECT_NEAR(s->Color[2], std::sin(0.1 * i), 1e-6);
    EXPECT_FLOAT_EQ(s->Color[0], 1);
  }
  // That makes seventy steps of 0.1 in all, yet Phase is expected at 0.7 rather than 7.
  for (int i = 0; i < 50; ++i) ShowTime(15);
  EXPECT_NEAR(static_cast<double>(Clock().Phase), 0.7, 1e-9);  // wrapped after a full turn
  ShowTime(40);
  EXPECT_FLOAT_EQ(Eng().FindSprite(Clock().Sprite)->Color[1], 1);
}

}  // namespace
