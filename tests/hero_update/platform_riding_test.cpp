// Landing on a swinging platform and riding it.
#include "hero_fixture.h"

namespace {

constexpr double Tolerance = 1e-9;

TEST_F(HeroUpdateTest, LandsOnASwingingPlatformAndRidesAlong) {
  // Twenty frames of riding move the hero by 1.2, so this platform travels 0.06 a frame to the
  // right, and the rider's offset from its centre must stay the same on every one of those frames.
  TPlatform& swing = AddPlatform(-8, -10, 3, true);  // spans x -11..-5
  swing.MovingRight = true;
  swing.SwingRange = 40;
  // Starting 0.5 above the resting height leaves several falling frames before the landing; the
  // loop gives up after 50.
  StartFalling(-8, swing.Top() + Hero().HalfHeight + 0.5L);

  for (int i = 0; i < 50 && Hero().Falling; ++i) Frame();
  ASSERT_FALSE(Hero().Falling);
  EXPECT_NEAR(static_cast<double>(Hero().Y), static_cast<double>(swing.Top() + Hero().HalfHeight + 0.05L), Tolerance);
  EXPECT_NEAR(static_cast<double>(Hero().StandHeight), static_cast<double>(swing.HalfHeight + Hero().HalfHeight),
              Tolerance);

  const extended offset = Hero().X - swing.X;
  const extended startX = Hero().X;
  for (int i = 0; i < 20; ++i) {
    Frame();
    EXPECT_NEAR(static_cast<double>(Hero().X - swing.X), static_cast<double>(offset), Tolerance) << "frame " << i;
    EXPECT_FALSE(Hero().Falling);
  }
  EXPECT_NEAR(static_cast<double>(Hero().X - startX), 1.2, Tolerance);
}

TEST_F(HeroUpdateTest, SwingingPlatformReachedBelowItsTopCarriesAnOverhangingHeroWhoKeepsFalling) {
  TPlatform& swing = AddPlatform(-8, -10, 3, true);  // spans x -11..-5
  swing.MovingRight = true;
  // Feet 0.2 below the top, the left side sticking out over the end.
  StartFalling(-11.2L, swing.Top() - 0.2L + Hero().HalfHeight);
  const extended y = Hero().Y;

  // One frame both carries the hero 0.06 with the platform and lets it fall a full 0.08: with its
  // feet below the top it has not landed, and the counter goes from 0 to -1.
  Frame();
  EXPECT_NEAR(static_cast<double>(Hero().X), -11.14, Tolerance) << "two ride steps";
  EXPECT_NEAR(static_cast<double>(y - Hero().Y), 0.08, Tolerance);
  EXPECT_TRUE(Hero().Falling);
  EXPECT_EQ(Hero().JumpCounter, -1);
}

}  // namespace
