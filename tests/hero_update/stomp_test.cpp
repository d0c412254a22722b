// Stomping: landing on an enemy from above kills it.
#include "hero_fixture.h"

namespace {

struct TStompCase {
  const char* Name;
  extended Offset;  // enemy x minus hero x
  bool AlreadyDying;
  bool Stomped;
};

const TStompCase StompCases[] = {
    {"close above", 0.3L, false, true},
    {"half a unit aside is too far", 0.5L, false, false},
    {"a dying enemy is left alone", 0, true, false},
};

TEST_F(HeroUpdateTest, FallingOntoAnEnemyStompsIt) {
  AddPlatform(-8, -10);
  for (const TStompCase& c : StompCases) {
    SCOPED_TRACE(c.Name);
    Game().Enemies.clear();
    TEnemy& enemy = AddEnemy<TEnemy1>(0, -8 + c.Offset);
    enemy.Dying = c.AlreadyDying;
    Game().SetScore(0);
    // Feet 0.05 above the enemy's box: the next 0.08 of the fall reaches it.
    StartFalling(-8, enemy.Y + enemy.HalfHeight + 0.05L + Hero().HalfHeight);
    const extended y = Hero().Y;

    Frame();
    EXPECT_EQ(Game().GetScore(), c.Stomped ? 50 : 0);
    EXPECT_EQ(enemy.Dying, c.Stomped || c.AlreadyDying);
    EXPECT_EQ(Starts(enemy.DieSound), c.Stomped ? 1 : 0);
    if (c.Stomped) {
      EXPECT_EQ(enemy.BurstLevel, 0.5L);
      EXPECT_EQ(ShownTexture(enemy.Sprite), enemy.DieTexture(1));
    }
    EXPECT_NEAR(static_cast<double>(y - Hero().Y), 0.08, 1e-9) << "the stomp does not stop the fall";
  }
}

}  // namespace
