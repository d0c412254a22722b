// The saved game: a restart record naming an in-game state, then the five
// files, restored at start-up and played for a while with the keys the
// input's tail presses. A damaged game must be refused or played safely.
#include <cstdint>

#include "harness/fuzz_check.h"
#include "harness/fuzz_game.h"
#include "harness/input_chunks.h"
#include "harness/scratch_folder.h"
#include "session/game.h"
#include "session/level_bounds.h"
#include "targets/fuzz_targets.h"

namespace {
constexpr uint8_t kInGameStates[] = {2, 12, 14, 15, 17, 18, 19, 22, 23, 25};
constexpr int32_t kKeys[] = {203, 205, 200, 208, 28, 1, 197, 57};
constexpr const char* kFiles[] = {"data/game.dat", "data/hero.dat", "data/platforms.dat", "data/freaks.dat",
                                  "data/enemies.dat"};
constexpr int kFrames = 120;
}  // namespace

void FuzzSavedSession(const uint8_t* data, size_t size) {
  static const TScratchFolder folder;
  folder.Clear();
  TInputChunks input(data, size);
  const uint8_t state = kInGameStates[input.Byte() % std::size(kInGameStates)];
  const uint8_t restart[6] = {1, state, 0, 0, 0, 0};
  folder.Write("data/boss.dat", restart, sizeof restart);
  for (const char* name : kFiles)
    if (const auto file = input.File()) folder.Write(name, file->data(), file->size());

  TFuzzGame game(folder.Path());
  game.Start();
  FUZZ_CHECK(GameStates::IsKnownState(game.Form.GameState));
  if (GameStates::InGameStates(game.Form.GameState)) {
    // A resumed game holds what a game can hold.
    const TGame& resumed = *game.Form.Game;
    FUZZ_CHECK(resumed.GetLives() >= 0 && resumed.GetLives() <= 3);
    FUZZ_CHECK(resumed.GetLevel() >= 0 && resumed.GetLevel() < INT32_MAX && resumed.GetScore() >= 0);
    // No more objects than a level can hold, however many the files claim.
    FUZZ_CHECK(resumed.Platforms.size() <= LevelBounds::MaxPlatforms);
    FUZZ_CHECK(resumed.Freaks.size() <= LevelBounds::MaxFreaks && resumed.Enemies.size() <= LevelBounds::MaxEnemies);
  }
  const uint8_t* moves = input.Rest();
  for (int frame = 0; frame < kFrames && !game.Form.Closed(); ++frame) {
    if (static_cast<size_t>(frame) < input.RestSize()) {
      const uint8_t move = moves[frame];
      const int32_t key = kKeys[move & 7];
      if (move & 0x80) game.Eng.ReleaseKey(key);
      else game.Eng.PressKey(key);
    }
    game.RunFrames(1);
    FUZZ_CHECK(GameStates::IsKnownState(game.Form.GameState));
  }
}
