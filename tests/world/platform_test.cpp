/*
 * Checks platforms against the headless engine: where a five-block platform's blocks sit, the
 * random block count, the swinging path and its period, and that a still platform's blocks follow
 * a shift of X. It also checks that destroying a platform frees its sprites while PlatformAt
 * rejects indices outside the list.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "world/world_fixture.h"

namespace {

using Platforms = WorldTest;

TEST_F(Platforms, FiveBlocksSitAtFixedOffsetsAroundTheCentre) {
  auto& p = *Game().Platforms.emplace_back(std::make_unique<TPlatform>(Game()));
  // Texture index 3 and, with true, exactly 5 blocks; X and Y are set before Update, which places
  // the blocks.
  p.Init(3, true, 5);
  p.X = 2;
  p.Y = -1.5L;
  p.Update();

  ASSERT_EQ(p.BlockCount(), 5);
  EXPECT_EQ(p.HalfWidth, 5);
  EXPECT_EQ(p.HalfHeight, 0.75L);
  // Blocks stand 1.76 apart around X, so for five blocks the outer ones are 2 × 1.76 = 3.52 away.
  const float offsets[] = {-3.52f, -1.76f, 0, 1.76f, 3.52f};
  for (int i = 0; i < 5; ++i) {
    const auto* block = Eng().FindSprite(p.Blocks[static_cast<size_t>(i)]);
    EXPECT_NEAR(block->Location.x, 2 + offsets[i], 1e-5) << "block " << i;
    EXPECT_FLOAT_EQ(block->Location.y, -1.5f);
    EXPECT_EQ(block->Texture, Game().BlockTextures[3]);
    EXPECT_EQ(block->Priority, 2);
    EXPECT_FLOAT_EQ(block->Scale.x, 1.6f);
  }
}

TEST_F(Platforms, WithoutAGivenCountHasThreeToFiveBlocks) {
  for (int i = 0; i < 20; ++i) {
    TPlatform p(Game());
    p.Init(1, false, 0);
    EXPECT_GE(p.BlockCount(), 3);
    EXPECT_LE(p.BlockCount(), 5);
    EXPECT_EQ(p.HalfWidth, p.BlockCount());
  }
}

TEST_F(Platforms, SwingWithRangeTenRunsFromPlusPointSixToMinusPointSevenTwo) {
  TPlatform& p = AddPlatform(0, 0);
  p.Moving = true;
  p.SwingRange = 10;
  std::vector<extended> xs;
  for (int frame = 1; frame <= 100; ++frame) {
    p.Update();
    xs.push_back(p.X);
  }
  // Right for R frames, then 2R + 2 frames each way: a cycle of 4R + 4.
  EXPECT_NEAR(static_cast<double>(xs[9]), 0.6, 1e-9);
  EXPECT_NEAR(static_cast<double>(xs[31]), -0.72, 1e-9);
  EXPECT_NEAR(static_cast<double>(xs[53]), 0.6, 1e-9);
  EXPECT_NEAR(static_cast<double>(xs[75]), -0.72, 1e-9);
  EXPECT_NEAR(static_cast<double>(*std::max_element(xs.begin(), xs.end())), 0.6, 1e-9);
  EXPECT_NEAR(static_cast<double>(*std::min_element(xs.begin(), xs.end())), -0.72, 1e-9);
  // The blocks ride along.
  EXPECT_NEAR(Location(p.Blocks[1]).x, static_cast<float>(p.X), 1e-5);
}

TEST_F(Platforms, StillPlatformKeepsItsXButItsBlocksFollowAShift) {
  TPlatform& p = AddPlatform(4, 2);
  p.SwingRange = 10;
  // Moving stays false, so the range set above has no effect on X.
  for (int i = 0; i < 30; ++i) p.Update();
  EXPECT_EQ(p.X, 4);
  p.X += 0.03L;
  p.Update();
  EXPECT_NEAR(Location(p.Blocks[1]).x, 4.03f, 1e-5);
}

TEST_F(Platforms, DestroyFreesTheBlocksAndAnIndexOutsideTheListFindsNothing) {
  const size_t before = Eng().LiveSprites();
  AddPlatform(0, 0, 4);
  EXPECT_EQ(Eng().LiveSprites(), before + 4);
  EXPECT_NE(PlatformAt(Game(), 0), nullptr);
  EXPECT_EQ(PlatformAt(Game(), 1), nullptr);
  EXPECT_EQ(PlatformAt(Game(), -1), nullptr);
  Game().Platforms.clear();
  EXPECT_EQ(Eng().LiveSprites(), before);
}

}  // namespace
