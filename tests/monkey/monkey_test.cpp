// The monkey in CI: a bounded run of random input through every screen, with
// the invariants checked after every frame. scripts/monkey runs it longer.
#include <gtest/gtest.h>

#include "monkey/monkey_run.h"
#include "shell/game_states.h"
#include "support/temp_folder.h"

namespace GS = GameStates;

namespace {
constexpr int64_t kFramesPerSeed = 25000;
constexpr uint32_t kSeeds[] = {1, 2, 3, 4};
}  // namespace

TEST(Monkey, RandomPlayKeepsEveryInvariant) {
  TMonkeyStats total;
  for (uint32_t seed : kSeeds) {
    TTempFolder dir;
    TMonkeyRun run(dir.Path(), seed);
    const std::string failure = run.Run(kFramesPerSeed);
    ASSERT_EQ(failure, "") << "replay: scripts/monkey " << kFramesPerSeed << " " << seed;
    const TMonkeyStats& s = run.Stats();
    EXPECT_EQ(s.Frames, kFramesPerSeed);
    for (size_t state = 0; state < s.FramesInState.size(); ++state) total.FramesInState[state] += s.FramesInState[state];
    total.Games += s.Games;
    total.Relaunches += s.Relaunches;
    total.Quits += s.Quits;
  }
  // A monkey that never leaves the menus checks little: the run must have
  // played, restarted and quit, and seen the screens around a game.
  EXPECT_GT(total.Games, 0);
  EXPECT_GT(total.Relaunches, 0);
  EXPECT_GT(total.Quits, 0);
  for (uint8_t state : {GS::Playing, GS::MainMenu, GS::Options, GS::Help, GS::ConfirmQuit, GS::Records,
                        GS::Paused, GS::ConfirmLeaveGame, GS::GameOver, GS::ExitPromo})
    EXPECT_GT(total.FramesInState[state], 0) << "state " << int(state) << " never reached";
}
