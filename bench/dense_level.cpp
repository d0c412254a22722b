/*
 * Finds the seed whose level 1 is densest by clearing and rebuilding level 1 once per seed, then
 * starts that level again through the form's own level start. Count snapshots the game's object
 * lists for the comparison.
 */
#include "dense_level.h"

#include "support/test_game.h"
#include "menus/main_menu.h"
#include "session/game.h"

namespace {
TLevelContents Count(const TGame& game, uint32_t seed) {
  return TLevelContents{seed,
                        static_cast<int32_t>(game.Platforms.size()),
                        static_cast<int32_t>(game.Freaks.size()),
                        static_cast<int32_t>(game.Demutators.size()),
                        static_cast<int32_t>(game.Enemies.size()),
                        static_cast<int32_t>(game.Bonuses.size())};
}

bool InPlay(TTestGame& g) { return g.Form.GameState == GameStates::Playing && !g.Form.Game->Intro; }
}  // namespace

TLevelContents StartDenseLevel(TTestGame& g, uint32_t seeds) {
  g.Start();
  g.Form.MainMenu->RunItem(1);
  g.RunFrames(2);  // LevelStart builds level 1; play begins
  if (g.Form.GameState != GameStates::Playing) return {};
  TGame& game = *g.Form.Game;

  TLevelContents densest;
  // densest starts with zero counts and DenserThan is strict, so a tie keeps the lower seed.
  for (uint32_t seed = 1; seed <= seeds; ++seed) {
    game.ClearField();
    g.Form.Rng.Seed(seed);
    game.BuildLevel();
    if (const TLevelContents level = Count(game, seed); level.DenserThan(densest)) densest = level;
  }

  // Level 1 again from the start, as the form starts a level, on that seed.
  game.ClearField();
  game.SetLevel(0);
  g.Form.Rng.Seed(densest.Seed);
  g.Form.GameState = GameStates::LevelStart;
  for (int frame = 0; frame < 1000 && !InPlay(g); ++frame) g.RunFrames(1);
  // The replayed start must make exactly as many objects as the search counted, or the caller gets
  // empty contents.
  if (!InPlay(g) || Count(game, densest.Seed).Total() != densest.Total()) return {};
  return densest;
}
