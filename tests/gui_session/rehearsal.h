#pragma once
// The real window cannot be driven frame by frame: keys arrive a frame early
// or late, and the start is only seen on screen. So the recorded game a test
// plays for real is first rehearsed on the headless engine with its timing
// shaken, and played only when every rehearsal comes out the same way.
#include <cstdint>
#include <set>
#include <string>

#include "../session/replay.h"

struct TRehearsal {
  int32_t Runs = 0;
  int32_t FailedRuns = 0;     // no creature handed over, or no name entry at the end
  std::set<int32_t> Scores;   // the final score of each run that went well
  std::string FirstFailure;   // the dump of the first run that went wrong
};

// Plays `replay` as recorded and `variants` more times with its start moved by
// up to `startShift` frames and each later change of keys by up to
// `keyShift` frames (a fixed pseudo-random choice, the same on every run).
TRehearsal Rehearse(const TReplay& replay, int32_t variants, int32_t startShift, int32_t keyShift);

// The frame, counted from the one in which the replay's first span begins,
// in which the score line first shows: the moment the real run waits for.
int32_t FramesUntilScoreLine(uint32_t seed);
