/*
 * Tests the hero's poses on the world fixture. It covers Init's starting state and the frames it
 * loads, and which idle or walk frame StartWalking, SetAirPose and ShowIdle put on the sprite. It
 * also tests HitsPlatform with a displaced box, and ScrollWorld moving everything except the hero.
 * Frames are checked through the texture key the sprite shows.
 */
#include <gtest/gtest.h>

#include "world/world_fixture.h"

namespace {

// Idle frame f has key 1000999 + f, so frame 1 has 1001000.
constexpr int32_t IdleKey(int32_t frame) { return 1000999 + frame; }
// Walk keys take four slots per direction: frame 1 is 1001004 facing 0 and 1001008 facing 1.
constexpr int32_t WalkKey(int32_t dir, int32_t frame) { return 1001003 + 4 * dir + frame; }

using HeroPoses = WorldTest;

TEST_F(HeroPoses, InitStandsAtItsStartFacingLeftOnIdleFrameOne) {
  THero hero(Game());
  hero.Init();
  EXPECT_EQ(hero.X, -10);
  EXPECT_EQ(hero.Y, -8);
  EXPECT_EQ(hero.Direction, 0);
  EXPECT_FALSE(hero.Walking || hero.Rising || hero.Falling || hero.Delivering);
  EXPECT_EQ(ShownKey(hero.Sprite), IdleKey(1));
  EXPECT_FLOAT_EQ(Location(hero.Sprite).x, -10);
  EXPECT_FLOAT_EQ(Location(hero.Sprite).y, -8);
  EXPECT_EQ(hero.HalfHeight, 16.0L / 15);
  EXPECT_EQ(hero.HalfWidth, 8.0L / 15);
  // Every frame of the three animations came from the pack.
  for (int32_t f = 1; f <= 4; ++f) {
    EXPECT_EQ(Eng().FindTexture(hero.IdleFrames[f])->Key, IdleKey(f));
    for (int32_t d = 0; d <= 1; ++d) EXPECT_EQ(Eng().FindTexture(hero.WalkFrames[d][f])->Key, WalkKey(d, f));
  }
  EXPECT_EQ(Eng().FindSound(hero.ShoutSound)->File, "sound\\shout.wav");
}

TEST_F(HeroPoses, StartWalkingFromStandingShowsFrameOneOfThatWay) {
  THero& hero = Hero();
  hero.StartWalking(1);
  EXPECT_TRUE(hero.Walking);
  EXPECT_EQ(hero.Direction, 1);
  EXPECT_EQ(ShownKey(hero.Sprite), WalkKey(1, 1));
}

TEST_F(HeroPoses, StartWalkingTheSameWayKeepsTheFrameAndTheOtherWayRestarts) {
  THero& hero = Hero();
  hero.StartWalking(1);
  // Walk frame 3 is put on the sprite by hand, so the next StartWalking(1) shows whether the frame
  // is kept or reset.
  hero.SwitchTexture(hero.WalkFrames[1][1], hero.WalkFrames[1][3]);
  hero.WalkFrame = 3;

  hero.StartWalking(1);
  EXPECT_EQ(hero.WalkFrame, 3);
  EXPECT_EQ(ShownKey(hero.Sprite), WalkKey(1, 3));

  // Turning the other way restarts at frame 1 of the new direction.
  hero.StartWalking(0);
  EXPECT_TRUE(hero.Walking);
  EXPECT_EQ(hero.WalkFrame, 1);
  EXPECT_EQ(hero.Direction, 0);
  EXPECT_EQ(ShownKey(hero.Sprite), WalkKey(0, 1));
}

TEST_F(HeroPoses, AirPoseFromStandingOrWalkingIsFrameOneAndNotWalking) {
  THero& hero = Hero();
  // The air pose shows walk frame 1 of the given direction, with Walking cleared.
  hero.SetAirPose(1);
  EXPECT_FALSE(hero.Walking);
  EXPECT_EQ(hero.Direction, 1);
  EXPECT_EQ(ShownKey(hero.Sprite), WalkKey(1, 1));

  hero.ShowIdle();
  hero.StartWalking(0);
  hero.WalkFrame = 2;
  hero.SetAirPose(1);
  EXPECT_FALSE(hero.Walking);
  EXPECT_EQ(hero.WalkFrame, 1);
  EXPECT_EQ(ShownKey(hero.Sprite), WalkKey(1, 1));
}

TEST_F(HeroPoses, ShowIdleReturnsToStandingFrameOne) {
  THero& hero = Hero();
  hero.StartWalking(1);
  hero.IdleFrame = 3;
  hero.ShowIdle();
  EXPECT_FALSE(hero.Walking);
  EXPECT_EQ(hero.IdleFrame, 1);
  EXPECT_EQ(ShownKey(hero.Sprite), IdleKey(1));
}

TEST_F(HeroPoses, HitsPlatformTestsTheDisplacedBox) {
  EXPECT_FALSE(Hero().HitsPlatform(0, 0));  // no platforms at all
  const TPlatform& p = AddPlatform(0, 0, 3);  // box x -3..3, y -0.75..0.75
  // Standing 0.05 above the top, as after a landing.
  PlaceHero(0, p.Top() + Hero().HalfHeight + 0.05L);
  EXPECT_FALSE(Hero().HitsPlatform(0, 0));
  // The 0.05 gap closes under a downward move of 0.06, so the moved box overlaps the platform's
  // top.
  EXPECT_TRUE(Hero().HitsPlatform(0, -0.06L));
  // Beside the platform's right side, a step short of it.
  PlaceHero(3 + Hero().HalfWidth + 0.02L, 0);
  // The hero's left edge is at 3.02. Moving +0.01 takes it further away, while -0.03 brings it to
  // 2.99, inside the platform's right side at 3.
  EXPECT_FALSE(Hero().HitsPlatform(0.01L, 0));
  EXPECT_TRUE(Hero().HitsPlatform(-0.03L, 0));
}

TEST_F(HeroPoses, ScrollWorldMovesTheFieldAndLeavesTheHero) {
  TPlatform& p = AddPlatform(1, 0);
  TFreak& f = AddFreak<TSnail>(2, 1);
  TEnemy& e = AddEnemy<TEnemy1>(0, 0.5L);
  TDemutator& d = AddDemutator<TFishDemutator>(3, 3);
  TBonus& b = AddBonus<TClock>(4, 4);
  const float backdropX = Location(Game().BackdropSprites[2]).x;
  const float ufoX = Location(Game().UfoSprite).x;
  const extended heroX = Hero().X;

  // Direction 1 shifts every field object and sprite by -0.03, for example the platform from 1 to
  // 0.97.
  ScrollWorld(Game(), 1);
  EXPECT_NEAR(static_cast<double>(p.X), 0.97, 1e-12);
  EXPECT_NEAR(static_cast<double>(f.X), 1.97, 1e-12);
  EXPECT_NEAR(static_cast<double>(e.X), 0.47, 1e-12);
  EXPECT_NEAR(static_cast<double>(d.X), 2.97, 1e-12);
  EXPECT_NEAR(static_cast<double>(b.X), 3.97, 1e-12);
  EXPECT_FLOAT_EQ(Location(Game().BackdropSprites[2]).x, backdropX - 0.03f);
  EXPECT_FLOAT_EQ(Location(Game().UfoSprite).x, ufoX - 0.03f);
  EXPECT_EQ(Hero().X, heroX);

  // Direction 0 shifts by +0.03, so two steps take the platform from 0.97 to 1.03.
  ScrollWorld(Game(), 0);
  ScrollWorld(Game(), 0);
  EXPECT_NEAR(static_cast<double>(p.X), 1.03, 1e-12);
  EXPECT_NEAR(static_cast<double>(b.X), 4.03, 1e-12);
}

}  // namespace
