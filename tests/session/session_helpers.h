#pragma once
// Small steps shared by the session tests: a game started from the main menu
// on the headless engine, and running it until something happens.
#include <gtest/gtest.h>

#include <functional>

#include "session/game.h"
#include "shell/game_states.h"
#include "support/test_game.h"

inline constexpr int32_t EnterKey = 28;

// From the main menu's first item to the first frame of level 1 (the level is
// built and the intro is about to start).
inline void StartNewGame(TTestGame& g) {
  g.Start();
  g.Eng.TapKey(EnterKey);
  g.RunFrames(1);
  ASSERT_EQ(g.Form.GameState, GameStates::Playing);
  ASSERT_EQ(g.Game().UfoCounter, 160);
}

// Runs frames while `condition` holds, at most `limit`; the frames run.
inline int RunWhile(TTestGame& g, const std::function<bool()>& condition, int limit = 20000) {
  int frames = 0;
  while (frames < limit && condition()) {
    g.RunFrames(1);
    ++frames;
  }
  return frames;
}

inline int RunIntro(TTestGame& g) {
  return RunWhile(
      g, [&] { return g.Game().Intro; }, 1000);
}
