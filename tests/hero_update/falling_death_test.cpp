// Falling off the bottom of the field: a life lost, or the end of the game.
#include "hero_fixture.h"

namespace {

struct TDeathCase {
  int32_t Lives;
  int32_t LivesAfter;
  bool GameOver;
};

class FallingDeathTest : public HeroUpdateTest, public ::testing::WithParamInterface<TDeathCase> {};

TEST_P(FallingDeathTest, CostsTheCarriedCreaturesAndALifeOrTheGame) {
  const TDeathCase& c = GetParam();
  const TPlatform& start = AddPlatform(10, -5);  // the first platform, far from the fall
  TFreak& first = Carry(AddFreak<THedgehog>(8, 0));
  TFreak& second = Carry(AddFreak<TFish>(9, 0));
  Game().SetLives(c.Lives);
  Game().ShowLifeIcons();
  Game().SetScore(15);
  StartFalling(-3, -13.95L);  // the next 0.08 takes it below -14

  Frame();

  EXPECT_EQ(Starts(Hero().DieSound), 1);
  for (const TFreak* freak : {&first, &second}) {
    EXPECT_TRUE(freak->Removed);
    EXPECT_FALSE(Shown(freak->Sprite));
  }
  EXPECT_EQ(Game().GetScore(), 5) << "10 for the first creature; the second finds the score below 10";
  EXPECT_FALSE(Shown(Hero().Sprite));
  EXPECT_EQ(Hero().X, -10);
  EXPECT_EQ(Hero().Y, start.Top() + Hero().HalfHeight + 0.1L);
  EXPECT_TRUE(Game().Rewinding);
  EXPECT_EQ(Game().GetLives(), c.LivesAfter);
  EXPECT_EQ(Game().Stopped, c.GameOver);
  EXPECT_EQ(Shown(G.Form.GameOverSprite), c.GameOver);
  EXPECT_EQ(G.Form.Timer6.Enabled(), c.GameOver);
  EXPECT_EQ(Starts(Game().GameOverSound), c.GameOver ? 1 : 0);
  for (int32_t icon = 1; icon <= 3; ++icon)
    EXPECT_EQ(Shown(Game().LifeIcons[icon]), !c.GameOver && icon <= c.LivesAfter) << "icon " << icon;
  if (c.GameOver) {
    EXPECT_TRUE(Hero().Falling);
    EXPECT_EQ(Hero().JumpCounter, -1);
  } else {
    EXPECT_FALSE(Hero().Falling);
    EXPECT_EQ(Hero().JumpCounter, 0);
    EXPECT_EQ(Game().BurstPosition.x, 100.0f);
    EXPECT_EQ(ShownTexture(Hero().Sprite), Hero().IdleFrames[Hero().IdleFrame]);
    Frame();  // the lost creatures leave the chain at the next pruning
    EXPECT_TRUE(Hero().Carried.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Lives, FallingDeathTest,
                         ::testing::Values(TDeathCase{3, 2, false}, TDeathCase{2, 1, false}, TDeathCase{1, 1, true}));

}  // namespace
