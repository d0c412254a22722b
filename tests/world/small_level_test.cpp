// A small level built by hand and played through the game's own frame loop:
// every family's sprites stand where their objects are and animate with their
// own pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "shell/main_form.h"
#include "world/sandclock.h"
#include "world/world_fixture.h"

namespace {

// Builds a level with six platforms, four creatures, four enemies, four stations and ten bonuses.
// It stands the hero on the first platform and puts the form in Playing, so each RunFrames call
// advances the whole world.
class SmallLevel : public WorldTest {
 public:
  void SetUp() override {
    WorldTest::SetUp();
    TGame& game = Game();
    // Add order fixes the indices: enemies stand on platforms 3 and 4, stations take index 5, and
    // the first test expects Platforms[4] to be the swinging one.
    AddPlatform(-10, -10.3L, 5);  // the hero's
    AddPlatform(0, -6, 4);        // creatures
    AddPlatform(9, -6, 4);        // creatures
    AddPlatform(0, 2, 5);         // enemies
    TPlatform& swinging = AddPlatform(11, 2, 5);
    swinging.Moving = true;
    swinging.SwingRange = 10;
    AddPlatform(-8, 5, 5);  // stations

    // The creature platform's top is -6 + 0.75; adding 8/15 and a 0.1 gap gives about -4.617, the
    // same rule AddEnemy uses for enemies.
    const extended creatureY = -6 + 0.75L + 8.0L / 15 + 0.1L;
    AddFreak<THedgehog>(-2, creatureY);
    AddFreak<TCaterpillar>(2, creatureY);
    AddFreak<TFish>(7, creatureY);
    AddFreak<TSnail>(11, creatureY);
    AddEnemy<TEnemy1>(3, -3);
    AddEnemy<TEnemy2>(3, 2);
    AddEnemy<TEnemy3>(4, 9);
    AddEnemy<TEnemy4>(4, 13);
    AddDemutator<THedgehogDemutator>(-12, 7.8L, 5);
    AddDemutator<TCaterpillarDemutator>(-9, 8.8L, 5);
    AddDemutator<TFishDemutator>(-6, 7.8L, 5);
    AddDemutator<TSnailDemutator>(-3, 7.8L, 5);
    AddBonus<TScore100Plus>(-4, 10);
    AddBonus<TScore50Plus>(-2, 10);
    AddBonus<TScore10Plus>(0, 10);
    AddBonus<TScore10Minus>(2, 10);
    AddBonus<TCrystal1>(4, 10);
    AddBonus<TCrystal2>(6, 10);
    AddBonus<TCrystal3>(8, 10);
    AddBonus<TLifePlus>(10, 10);
    AddBonus<TClock>(12, 10);
    AddBonus<TSnow>(14, 10);

    const TPlatform& start = *game.Platforms[0];
    PlaceHero(-10, start.Top() + Hero().HalfHeight + 0.05L);  // standing, as after a landing
    game.SetScore(0);
    game.SetLevel(1);
    game.Stopped = game.Intro = game.Rewinding = false;
    game.SnowFreeze = game.SplashTimer = -1;
    // 60 of 60.1 left gives frame ceil(7 × 60 / 60.1) = ceil(6.988) = 7, key 1000066, which the
    // first test checks.
    game.TimeLeft = 60;
    game.TimeTotal = 60.1L;
    game.ShowPlayfield();
    g.Form.GameState = GameStates::Playing;
  }

  // Runs frames through the form, noting every picture each sprite shows.
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      // One frame at a time, so every picture a sprite shows between frames is recorded in Seen.
      g.RunFrames(1);
      for (int32_t sprite : Eng().ShownSprites()) Seen[sprite].insert(ShownKey(sprite));
    }
  }
  bool PlacedAt(int32_t sprite, extended x, extended y) const {
    const Vec2f at = g.Eng.FindSprite(sprite)->Location;
    return std::fabs(at.x - static_cast<float>(x)) < 1e-4f && std::fabs(at.y - static_cast<float>(y)) < 1e-4f;
  }
  // Every key seen on the sprite lies in [first, first + count).
  bool KeysWithin(int32_t sprite, int32_t first, int32_t count) {
    for (int32_t key : Seen[sprite])
      if (key < first || key >= first + count) return false;
    // A sprite never seen shown yields false, so an empty set fails the check.
    return !Seen[sprite].empty();
  }

  std::map<int32_t, std::set<int32_t>> Seen;
};

TEST_F(SmallLevel, EveryFamilyIsPlacedAndAnimatesWithItsOwnPictures) {
  Play(50);  // 0.65 s: every resting and walking cycle has come round
  ASSERT_EQ(g.Form.GameState, GameStates::Playing);
  TGame& game = Game();

  for (const auto& p : game.Platforms) {
    // Half of the 1.76 spacing is 0.88, so the first block sits (n - 1) × 0.88 left of X; for five
    // blocks that is X - 3.52.
    const extended first = p->X - 0.88L * (p->BlockCount() - 1);
    for (int32_t i = 0; i < p->BlockCount(); ++i) {
      const int32_t block = p->Blocks[static_cast<size_t>(i)];
      EXPECT_TRUE(Shown(block));
      EXPECT_TRUE(PlacedAt(block, first + 1.76L * i, p->Y));
      // AddPlatform always passes texture index 1.
      EXPECT_EQ(Eng().FindSprite(block)->Texture, game.BlockTextures[1]);
    }
  }
  EXPECT_NE(game.Platforms[4]->X, 11);  // the swinging one swung

  const int32_t restingKeys[][2] = {{1000100, 3}, {1000200, 4}, {1000300, 3}, {1000400, 3}};
  for (size_t i = 0; i < game.Freaks.size(); ++i) {
    const TFreak& f = *game.Freaks[i];
    EXPECT_FALSE(f.Removed || f.IsCarried);
    EXPECT_TRUE(Shown(f.Sprite));
    EXPECT_TRUE(PlacedAt(f.Sprite, f.X, f.Y));
    EXPECT_TRUE(KeysWithin(f.Sprite, restingKeys[i][0], restingKeys[i][1])) << "creature " << i;
    // The count equals the number of resting frames, so within 50 frames each creature showed
    // every one of them.
    EXPECT_EQ(Seen[f.Sprite].size(), static_cast<size_t>(restingKeys[i][1])) << "creature " << i;
  }

  // Walking rows of the starting direction: Enemy1 right row 7..12, Enemy2
  // its one row 0..5, Enemy3 and Enemy4 right rows 4..7.
  const int32_t walkingKeys[][2] = {{1000507, 6}, {1000600, 6}, {1000704, 4}, {1000804, 4}};
  // Per-kind vertical offset between an enemy's Y and where its sprite is drawn.
  const float offsets[] = {-0.45f, 0.2f, 0.2f, 0};
  for (size_t i = 0; i < game.Enemies.size(); ++i) {
    const TEnemy& e = *game.Enemies[i];
    EXPECT_FALSE(e.Eating || e.Dying || e.Dead);
    EXPECT_TRUE(Shown(e.Sprite));
    EXPECT_TRUE(PlacedAt(e.Sprite, e.X, e.Y + offsets[i]));
    EXPECT_TRUE(KeysWithin(e.Sprite, walkingKeys[i][0], walkingKeys[i][1])) << "enemy " << i;
    EXPECT_EQ(Seen[e.Sprite].size(), static_cast<size_t>(walkingKeys[i][1])) << "enemy " << i;
  }

  const int32_t stationKeys[] = {1000150, 1000250, 1000350, 1000450};
  for (size_t i = 0; i < game.Demutators.size(); ++i) {
    const TDemutator& d = *game.Demutators[i];
    EXPECT_TRUE(Shown(d.Sprite));
    EXPECT_TRUE(PlacedAt(d.Sprite, d.X, d.Y));
    EXPECT_EQ(Seen[d.Sprite], std::set<int32_t>{stationKeys[i]});  // at rest until opened
  }

  for (const auto& b : game.Bonuses) {
    EXPECT_TRUE(Shown(b->Sprite));
    EXPECT_TRUE(PlacedAt(b->Sprite, b->X, b->Y));
  }
  // Bonuses keep add order: index 0 is TScore100Plus, 4 to 6 are the crystals, 8 is the clock and
  // 9 is the snow.
  EXPECT_EQ(Eng().FindSprite(game.Bonuses[0]->Sprite)->Texture, game.ScoreTextures[1]);
  EXPECT_EQ(Eng().FindSprite(game.Bonuses[8]->Sprite)->Texture, game.ClockTexture);
  EXPECT_TRUE(KeysWithin(game.Bonuses[4]->Sprite, 1001210, 3));
  EXPECT_EQ(Seen[game.Bonuses[4]->Sprite].size(), 3u);
  EXPECT_TRUE(KeysWithin(game.Bonuses[5]->Sprite, 1001220, 2));
  EXPECT_TRUE(KeysWithin(game.Bonuses[6]->Sprite, 1001230, 3));
  EXPECT_TRUE(KeysWithin(game.Bonuses[9]->Sprite, 1001240, 5));
  // Snow need only show three of its five pictures within the frames played.
  EXPECT_GE(Seen[game.Bonuses[9]->Sprite].size(), 3u);

  EXPECT_TRUE(Shown(Hero().Sprite));
  EXPECT_TRUE(KeysWithin(Hero().Sprite, 1001000, 4));  // standing
  EXPECT_TRUE(Shown(game.Sandclock->Sprite));
  EXPECT_EQ(ShownKey(game.Sandclock->Sprite), 1000066);
}

TEST_F(SmallLevel, OpenedStationRunsToItsOpenPictureAndBack) {
  TDemutator& station = *Game().Demutators[1];
  station.Open();
  // Twenty frames are enough to reach key 1000252, and after Close to return to 1000250, passing
  // through 1000251 both ways.
  Play(20);
  EXPECT_EQ(ShownKey(station.Sprite), 1000252);
  station.Close();
  Play(20);
  EXPECT_EQ(ShownKey(station.Sprite), 1000250);
  EXPECT_EQ(Seen[station.Sprite], (std::set<int32_t>{1000250, 1000251, 1000252}));
}

// Enemy 0 walks on platform 3 near x = -3; the creature is set half a unit ahead of it at the
// enemy's height.
TEST_F(SmallLevel, EnemyWalkingIntoACreatureEatsItAndTheLevelCountsIt) {
  TEnemy& e = *Game().Enemies[0];
  TFreak& f = *Game().Freaks[0];
  f.X = e.X + 0.5L;  // onto the enemy's platform, in its way
  f.Y = e.Y;
  // Starting from 30, the expected 20 means eating the creature took 10 points.
  Game().SetScore(30);
  Play(5);
  EXPECT_TRUE(f.Removed);
  EXPECT_FALSE(Shown(f.Sprite));
  EXPECT_EQ(Game().GetScore(), 20);
  EXPECT_TRUE(Seen[e.Sprite].count(1000514));  // the meal showed its own pictures
}

}  // namespace
