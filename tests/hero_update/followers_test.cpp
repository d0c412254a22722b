// Creatures: picking them up, leading them as a chain on particle ropes, and
// handing them over at the station of their kind.
#include <cmath>

#include "hero_fixture.h"

namespace {

extended DistanceTo(const TFreak& freak, extended x, extended y) {
  return std::sqrt((freak.X - x) * (freak.X - x) + (freak.Y - y) * (freak.Y - y));
}

TEST_F(HeroUpdateTest, TouchingTwoCreaturesPicksUpOneAFrameInListOrder) {
  StandOn(AddPlatform(-8, -10), -10);
  TFreak& first = AddFreak<THedgehog>(-10, Hero().Y);
  TFreak& second = AddFreak<TSnail>(-10.2L, Hero().Y);

  Frame();
  ASSERT_EQ(Hero().Carried.size(), 1u);
  EXPECT_EQ(Hero().Carried[0], &first);
  EXPECT_TRUE(first.IsCarried);
  EXPECT_FALSE(second.IsCarried);

  Frame();
  ASSERT_EQ(Hero().Carried.size(), 2u);
  EXPECT_EQ(Hero().Carried[1], &second);
}

TEST_F(HeroUpdateTest, ChainClosesInOnAStandingHeroOnRopesAndComesToRest) {
  StandOn(AddPlatform(-8, -10), -10);
  Hero().Direction = 1;
  TFreak& first = Carry(AddFreak<TCaterpillar>(-4, -5));
  TFreak& second = Carry(AddFreak<TSnail>(-2, -4));
  const extended startDistance = DistanceTo(first, Hero().X, Hero().Y - 0.5L);

  Frame();
  EXPECT_TRUE(first.Moving);
  EXPECT_EQ(first.Direction, 1) << "a follower takes the way its leader faces";
  EXPECT_EQ(second.Direction, 1);
  EXPECT_LT(DistanceTo(first, Hero().X, Hero().Y - 0.5L), startDistance - 0.1L);
  for (int32_t l = 1; l <= TFreak::RopePoints; ++l) EXPECT_EQ(Eng().FindEmitter(first.RopeEmitters[l])->Emits, 1);

  for (int i = 0; i < 800; ++i) Frame();
  EXPECT_LT(DistanceTo(first, Hero().X, Hero().Y - 0.5L), 0.1L);
  EXPECT_LT(DistanceTo(second, first.X, first.Y), 0.1L);
  EXPECT_FALSE(first.Moving);
  EXPECT_FALSE(second.Moving);
  EXPECT_FLOAT_EQ(Eng().FindSprite(first.Sprite)->Location.x, static_cast<float>(first.X));

  // At rest no rope is emitted.
  const int32_t emits = Eng().FindEmitter(first.RopeEmitters[1])->Emits;
  Frame();
  EXPECT_EQ(Eng().FindEmitter(first.RopeEmitters[1])->Emits, emits);
}

// The angle's horizontal difference can be 0: straight up or down then, and
// no move at all when the vertical one is 0 too.
TEST_F(HeroUpdateTest, FollowerStraightBelowOrAboveTheLeaderMovesOnlyVertically) {
  StandOn(AddPlatform(-8, -10), -10);
  TFreak& above = Carry(AddFreak<TFish>(-10, Hero().Y + 2));
  Frame();
  EXPECT_NEAR(static_cast<double>(above.X), -10, 1e-12);
  EXPECT_NEAR(static_cast<double>(Hero().Y + 2 - above.Y), 2.5 / 33, 1e-9);

  Hero().Carried.clear();
  TFreak& level = Carry(AddFreak<TFish>(-10, Hero().Y - 1));  // both differences 0
  Frame();
  EXPECT_EQ(level.X, -10);
  EXPECT_EQ(level.Y, Hero().Y - 1);
}

TEST_F(HeroUpdateTest, HandOverDeliversBothCreaturesOfTheKindAndKeepsTheOther) {
  StandOn(AddPlatform(-8, -10), -9.9L);  // spans x -13..-3; the hero reaches the station by its 0.1 margin
  TDemutator& station = AddStation<THedgehogDemutator>(0);
  TFreak& hedgehog1 = Carry(AddFreak<THedgehog>(-11, -8.5L));
  TFreak& fish = Carry(AddFreak<TFish>(-11.5L, -8.5L));
  TFreak& hedgehog2 = Carry(AddFreak<THedgehog>(-12, -8.5L));

  Frame();
  ASSERT_TRUE(Hero().Delivering);
  EXPECT_EQ(Hero().DemutatorKind, 1);
  EXPECT_EQ(Hero().DemutatorIndex, 0);
  EXPECT_TRUE(station.Opening);

  // Nothing moves the hero while the creatures go in, nor the creature of the other kind.
  Eng().PressKey(RightKey);
  const extended heroX = Hero().X;
  const extended fishX = fish.X, fishY = fish.Y;
  int lastArrival = -1, end = -1;
  for (int frame = 0; frame < 2000 && Hero().Delivering; ++frame) {
    Frame();
    if (hedgehog1.Removed && hedgehog2.Removed && lastArrival < 0) lastArrival = frame;
    if (!Hero().Delivering) end = frame;
  }
  ASSERT_GE(end, 0) << "the hand-over never ended";
  EXPECT_EQ(end, lastArrival + 1);
  EXPECT_EQ(Hero().X, heroX);
  EXPECT_EQ(fish.X, fishX);
  EXPECT_EQ(fish.Y, fishY);
  EXPECT_EQ(Game().GetScore(), 200);
  for (const TFreak* freak : {&hedgehog1, &hedgehog2}) {
    EXPECT_FALSE(Shown(freak->Sprite));
    EXPECT_EQ(Starts(freak->DemutationSound), 1);
  }
  ASSERT_EQ(Hero().Carried.size(), 1u);
  EXPECT_EQ(Hero().Carried[0], &fish);
  EXPECT_TRUE(station.Closing);

  // The fish follows again, and the station starts nothing more.
  Eng().ReleaseKey(RightKey);
  Frame();
  EXPECT_FALSE(Hero().Delivering);
  EXPECT_NE(fish.X, fishX);
}

TEST_F(HeroUpdateTest, CreatureEatenDuringAHandOverEarnsNothing) {
  StandOn(AddPlatform(-8, -10), -9.9L);
  TDemutator& station = AddStation<THedgehogDemutator>(0);
  TFreak& hedgehog = Carry(AddFreak<THedgehog>(-8.1L, Game().Platforms[0]->Top() + 8.0L / 15));
  Frame();
  ASSERT_TRUE(Hero().Delivering);
  ASSERT_FALSE(hedgehog.Removed);

  hedgehog.Removed = true;  // an enemy ate it just short of the station
  Frame();
  EXPECT_EQ(Game().GetScore(), 0);
  EXPECT_EQ(Starts(hedgehog.DemutationSound), 0);
  EXPECT_FALSE(Hero().Delivering);
  EXPECT_TRUE(station.Closing);
  EXPECT_TRUE(Hero().Carried.empty());
}

TEST_F(HeroUpdateTest, StationWithoutACarriedCreatureOfItsKindStartsNothing) {
  StandOn(AddPlatform(-8, -10), -9.8L);
  AddPlatform(8, -10);
  AddStation<TSnailDemutator>(1);
  TDemutator& station = AddStation<TFishDemutator>(0);
  Carry(AddFreak<THedgehog>(-11, -8.5L));

  Frame();
  EXPECT_FALSE(Hero().Delivering);
  EXPECT_EQ(Hero().DemutatorKind, 3);
  EXPECT_EQ(Hero().DemutatorIndex, 1);
  EXPECT_FALSE(station.Opening);
}

}  // namespace
