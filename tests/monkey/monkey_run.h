#pragma once
// A monkey run: random input for a number of frames on the headless engine,
// through restarts and quits (each continues in a fresh in-process run of
// the program on the same folder), checking the invariants after every
// frame. Everything random comes from the seed, so a failure replays.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/random.h"
#include "monkey/monkey_hand.h"
#include "monkey/monkey_process.h"

struct TMonkeyStats {
  int64_t Frames = 0;
  int64_t Starts = 0;      // runs of the program, the first included
  int64_t Relaunches = 0;  // self-restarts (window mode, boss key, links)
  int64_t Quits = 0;       // the form closed for good
  int64_t Games = 0;       // levels started from the main menu
  int64_t MaxLiveSprites = 0;
  std::array<int64_t, 256> FramesInState{};
};

class TMonkeyRun {
 public:
  TMonkeyRun(std::filesystem::path folder, uint32_t seed);
  ~TMonkeyRun();

  // Runs `frames` more frames. Returns the first failure (a broken
  // invariant, an exception, a score thread that never ends) with what is
  // needed to replay it, or "" when every frame passed.
  std::string Run(int64_t frames);
  const TMonkeyStats& Stats() const { return stats_; }

 private:
  void StartProcess();
  void GrantPoints(TMonkeyProcess& p);
  bool WaitForScoreThread();
  std::string Failure(const std::string& what) const;

  std::filesystem::path folder_;
  uint32_t seed_;
  TRandom rng_;
  TMonkeyHand hand_;
  std::unique_ptr<TMonkeyProcess> process_;
  TMonkeyStats stats_;
};

// The number of known states the run spent at least one frame in.
int CountStatesVisited(const TMonkeyStats& stats);
