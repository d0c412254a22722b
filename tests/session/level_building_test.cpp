// Random levels over many seeds: where the stations stand, what the creatures
// and enemies stand on, and that moving and start platforms carry nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "hero/hero.h"
#include "session/game.h"
#include "support/test_game.h"
#include "world/bonus.h"
#include "world/demutator.h"
#include "world/enemy.h"
#include "world/freak.h"
#include "world/platform.h"

namespace {

// The fixture starts a game seeded with 3 and creates its resources once. Build then clears the
// field, reseeds the RNG and builds a level, so each seed gives a reproducible level.
class LevelBuilding : public ::testing::Test {
 protected:
  void SetUp() override {
    G.Start();
    Game().CreateResources();
  }
  TGame& Game() { return G.Game(); }

  void Build(uint32_t seed, int32_t level) {
    // Clearing first frees the previous level's objects before the new build.
    Game().ClearField();
    G.Form.Rng.Seed(seed);
    Game().SetLevel(level);
    Game().BuildLevel();
  }

  // The still platforms past the start ones that an object standing at (x, y)
  // with half height hh could have been put on, `reach` at most from the
  // platform's centre; true when one exists and none of them is moving.
  bool StandsOnStillPlatform(extended x, extended y, extended hh, extended reach) {
    // Resting height must match exactly: hh + p.Y + p.HalfHeight + 0.1. For example, hh 1, Y 2 and
    // HalfHeight 0.75 require y = 3.85. A match on a start platform (index below 3) or on a moving
    // one fails at once, even if a still platform also matches.
    bool found = false;
    for (size_t i = 0; i < Game().Platforms.size(); ++i) {
      const TPlatform& p = *Game().Platforms[i];
      if (hh + p.Y + p.HalfHeight + 0.1L != y || std::fabs(static_cast<double>(x - p.X)) > reach + 1e-9) continue;
      if (i < 3 || p.Moving) return false;
      found = true;
    }
    return found;
  }

  TTestGame G{3};
};

// Levels cycle with the seed: seed % 3 of 1 gives level 2, 2 gives level 3, and 0 gives level 1.
constexpr int Seeds = 300;

TEST_F(LevelBuilding, StationsStandOnTheHighestNumberedStillPlatforms) {
  for (uint32_t seed = 1; seed <= Seeds; ++seed) {
    Build(seed, 1 + static_cast<int32_t>(seed % 3));
    SCOPED_TRACE(seed);
    std::vector<int32_t> expected;
    // Walks down from the last platform to index 1, collecting up to eight still ones. The
    // stations must sit on them in that order.
    for (int32_t i = static_cast<int32_t>(Game().Platforms.size()) - 1; i >= 1 && expected.size() < 8; --i)
      if (!Game().Platforms[static_cast<size_t>(i)]->Moving) expected.push_back(i);
    ASSERT_EQ(Game().Demutators.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
      const TDemutator& station = *Game().Demutators[k];
      const TPlatform& base = *Game().Platforms[static_cast<size_t>(expected[k])];
      EXPECT_EQ(station.PlatformIndex, expected[k]);
      EXPECT_EQ(station.Kind(), static_cast<int32_t>(k % 4) + 1) << "kinds run 1, 2, 3, 4, 1, ...";
      EXPECT_EQ(station.X, base.X);
      // Kind 2 stations sit 3.8 above their platform's centre, and every other kind sits 2.8
      // above.
      EXPECT_EQ(station.Y, base.Y + (station.Kind() == 2 ? 3.8L : 2.8L));
    }
  }
}

TEST_F(LevelBuilding, NoCreatureStartsOnAStationOfItsOwnKind) {
  for (uint32_t seed = 1; seed <= Seeds; ++seed) {
    Build(seed, 1 + static_cast<int32_t>(seed % 3));
    SCOPED_TRACE(seed);
    std::set<std::pair<int32_t, int32_t>> stations;  // (platform, kind)
    // Records (platform, kind) pairs, so a creature is flagged only on a station of its own kind.
    for (const auto& station : Game().Demutators) stations.insert({station->PlatformIndex, station->Kind()});
    for (const auto& freak : Game().Freaks) {
      for (size_t i = 0; i < Game().Platforms.size(); ++i) {
        const TPlatform& p = *Game().Platforms[i];
        // A creature counts as on a platform when it rests at exact height and within 1.9 of the
        // platform's centre.
        const bool onIt = freak->HalfHeight + p.Y + p.HalfHeight + 0.1L == freak->Y &&
                          std::fabs(static_cast<double>(freak->X - p.X)) <= 1.9 + 1e-9;
        if (onIt) {
          EXPECT_FALSE(stations.count({static_cast<int32_t>(i), freak->Kind()})) << "platform " << i;
        }
      }
    }
  }
}

TEST_F(LevelBuilding, OnlyStillPlatformsPastTheStartCarryCreaturesEnemiesAndBonuses) {
  int movingSeen = 0;
  for (uint32_t seed = 1; seed <= Seeds; ++seed) {
    Build(seed, 1 + static_cast<int32_t>(seed % 3));
    SCOPED_TRACE(seed);
    // Start platforms 0 to 2 are skipped, so only still platforms past them count.
    size_t still = 0;
    for (size_t i = 3; i < Game().Platforms.size(); ++i) {
      if (Game().Platforms[i]->Moving)
        ++movingSeen;
      else
        ++still;
    }
    // Each still platform gets exactly one creature or enemy, and 1 to 3 bonuses.
    EXPECT_EQ(Game().Freaks.size() + Game().Enemies.size(), still);
    // With one to three bonuses per still platform, the bonus total lies between still and 3 ×
    // still. For example, 5 still platforms allow 5 to 15 bonuses.
    EXPECT_GE(Game().Bonuses.size(), still);
    EXPECT_LE(Game().Bonuses.size(), 3 * still);
    for (const auto& freak : Game().Freaks)
      EXPECT_TRUE(StandsOnStillPlatform(freak->X, freak->Y, freak->HalfHeight, 1.9));
    for (const auto& enemy : Game().Enemies) {
      const TPlatform& base = *Game().Platforms.at(static_cast<size_t>(enemy->PlatformIndex));
      EXPECT_GE(enemy->PlatformIndex, 3);
      EXPECT_FALSE(base.Moving);
      EXPECT_EQ(enemy->Y, enemy->HalfHeight + base.Y + base.HalfHeight + 0.1L);
      // Enemies may stand up to 4.9 from the platform's centre, while creatures get 1.9 and
      // bonuses 8.7.
      EXPECT_LE(std::fabs(static_cast<double>(enemy->X - base.X)), 4.9 + 1e-9);
    }
    for (const auto& bonus : Game().Bonuses)
      EXPECT_TRUE(StandsOnStillPlatform(bonus->X, bonus->Y, bonus->HalfHeight, 8.7));
  }
  // Without a moving platform in any seed, the moving-platform checks above would pass vacuously.
  EXPECT_GT(movingSeen, 0) << "the seeds should include moving platforms";
}

TEST_F(LevelBuilding, StartPlatformsColumnsAndWidthFollowTheLevelNumber) {
  for (int32_t level : {1, 2, 3}) {
    // One seed for every level, since the start platforms and hero position must not depend on it.
    Build(11, level);
    SCOPED_TRACE(level);
    struct Start {
      extended X, Y;
      int32_t Blocks;
    };
    const Start starts[] = {{-10, -10.3L, 5}, {-16, -5.3L, 4}, {-11, 0, 3}};
    for (size_t i = 0; i < 3; ++i) {
      const TPlatform& p = *Game().Platforms[i];
      EXPECT_EQ(p.X, starts[i].X);
      EXPECT_EQ(p.Y, starts[i].Y);
      EXPECT_EQ(p.BlockCount(), starts[i].Blocks);
      EXPECT_FALSE(p.Moving);
    }
    const THero& hero = *Game().Hero;
    EXPECT_EQ(hero.X, -10);
    EXPECT_EQ(hero.Y, -10.3L + 0.75L + hero.HalfHeight + 0.1L);

    // Columns 12 apart from x = 0: four on the wide levels, two on the narrow.
    const size_t columns = level % 3 == 2 ? 2 : 4;
    std::vector<int> perColumn(columns, 0);
    for (size_t i = 3; i < Game().Platforms.size(); ++i) {
      const TPlatform& p = *Game().Platforms[i];
      // Maps a platform to its nearest column. For example, x = 23.4 gives 1.95, so column 2, and
      // that platform is 0.6 off, inside the 0.99 allowed.
      const long column = std::lround(static_cast<double>(p.X) / 12);
      ASSERT_GE(column, 0);
      ASSERT_LT(static_cast<size_t>(column), columns);
      EXPECT_LE(std::fabs(static_cast<double>(p.X) - 12.0 * column), 0.99 + 1e-9);
      EXPECT_LE(p.Y, 9);
      EXPECT_GE(p.BlockCount(), 3);
      EXPECT_LE(p.BlockCount(), 4);
      EXPECT_GE(p.SwingRange, 10);
      EXPECT_LE(p.SwingRange, 39);
      ++perColumn[static_cast<size_t>(column)];
    }
    for (size_t c = 0; c < columns; ++c) {
      // Odd columns always hold three platforms, and even ones two or three.
      if (c % 2 == 1) {
        EXPECT_EQ(perColumn[c], 3) << "a column from -18 always has three";
      } else {
        EXPECT_TRUE(perColumn[c] == 2 || perColumn[c] == 3) << "column " << c;
      }
    }
  }
}

TEST_F(LevelBuilding, ClearFieldFreesTheLevelAndResetsTheHero) {
  // Sprite and emitter counts taken before building, so ClearField must bring them back to exactly
  // these numbers.
  const size_t spritesBefore = G.Eng.LiveSprites();
  const size_t emittersBefore = G.Eng.LiveEmitters();
  Build(5, 1);
  ASSERT_FALSE(Game().Freaks.empty());
  THero& hero = *Game().Hero;
  // Puts the hero in a busy state (carrying, scrolled, walking, delivering) so the reset is
  // observable.
  hero.Carried.push_back(Game().Freaks.front().get());
  hero.ScrollPos = 123;
  hero.StartWalking(1);
  hero.Delivering = true;
  Game().ClearField();
  EXPECT_TRUE(Game().Platforms.empty() && Game().Freaks.empty() && Game().Enemies.empty() &&
              Game().Demutators.empty() && Game().Bonuses.empty());
  EXPECT_EQ(G.Eng.LiveSprites(), spritesBefore) << "every object frees its sprites";
  EXPECT_EQ(G.Eng.LiveEmitters(), emittersBefore);
  EXPECT_TRUE(hero.Carried.empty());
  EXPECT_EQ(hero.ScrollPos, 0);
  EXPECT_FALSE(hero.Walking || hero.Rising || hero.Falling || hero.Delivering);
  EXPECT_EQ(hero.IdleFrame, 1);
  EXPECT_EQ(G.Eng.FindSprite(hero.Sprite)->Texture, hero.IdleFrames[1]);
  EXPECT_FALSE(G.Eng.FindSprite(hero.Sprite)->Shown);

  // A hand-over cut short by the end of a level does not run on into the next.
  Build(6, 1);
  // Delivering is set again on a fresh level to check that it is cleared on its own.
  hero.Delivering = true;
  Game().ClearField();
  EXPECT_FALSE(hero.Delivering);
}

TEST_F(LevelBuilding, NewGameResetsTheCounters) {
  // Level 4 with a changed score and lives, so every counter has something to reset.
  Build(5, 4);
  Game().SetScore(1234);
  Game().SetLives(1);
  Game().NewGame();
  // NewGame leaves the level at 0, with the platforms cleared.
  EXPECT_EQ(Game().GetLevel(), 0);
  EXPECT_EQ(Game().GetScore(), 0);
  EXPECT_EQ(Game().GetLives(), 3);
  EXPECT_TRUE(Game().Platforms.empty());
}

}  // namespace
