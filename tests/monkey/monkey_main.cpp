// kelvaro-monkey <frames> [seed]: a long monkey run (scripts/monkey). Prints
// what the run went through and its pace; exits 1 on the first failure.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "monkey/monkey_run.h"
#include "shell/game_states.h"
#include "support/temp_folder.h"

// Exits with 2 on bad arguments, 1 when the run reports a failure and 0 otherwise. The statistics
// are printed in every case that runs.
int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: kelvaro-monkey <frames> [seed]\n");
    return 2;
  }
  // A count that is not a number parses as 0 and is refused below. A seed that is not a number
  // parses as 0, and the seed is 1 when none is given.
  const int64_t frames = std::strtoll(argv[1], nullptr, 10);
  const auto seed = static_cast<uint32_t>(argc == 3 ? std::strtoul(argv[2], nullptr, 10) : 1);
  if (frames <= 0) {
    std::fprintf(stderr, "kelvaro-monkey: the frame count must be positive\n");
    return 2;
  }
  // The temporary folder holds the program's files for the whole run, so every restarted process
  // inside TMonkeyRun reads what the previous one left.
  TTempFolder dir;
  TMonkeyRun run(dir.Path(), seed);
  const auto start = std::chrono::steady_clock::now();
  const std::string failure = run.Run(frames);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const TMonkeyStats& s = run.Stats();
  // When no measurable time has passed, the rate prints as 0 instead of dividing by zero.
  std::printf("seed %u: %lld frames in %.1f s (%.0f frames/s)\n", seed, static_cast<long long>(s.Frames), seconds,
              seconds > 0 ? static_cast<double>(s.Frames) / seconds : 0.0);
  std::printf("runs %lld, self-restarts %lld, quits %lld, games %lld, most sprites alive %lld\n",
              static_cast<long long>(s.Starts), static_cast<long long>(s.Relaunches),
              static_cast<long long>(s.Quits), static_cast<long long>(s.Games),
              static_cast<long long>(s.MaxLiveSprites));
  std::printf("frames per state:");
  // Only states that took at least one frame are listed, each as state:frames.
  for (int state = 0; state < 256; ++state)
    if (s.FramesInState[state] > 0) std::printf(" %d:%lld", state, static_cast<long long>(s.FramesInState[state]));
  // CountStatesVisited counts only the known states among those with frames.
  std::printf("\nstates visited: %d of 20\n", CountStatesVisited(s));
  if (!failure.empty()) {
    std::printf("FAILED: %s\n", failure.c_str());
    return 1;
  }
  return 0;
}
