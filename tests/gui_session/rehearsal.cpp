#include "rehearsal.h"

#include <algorithm>
#include <random>
#include <sstream>

#include "engine/cp866.h"
#include "shell/game_states.h"
#include "support/test_game.h"

namespace {

constexpr int32_t EnterKey = 28;

struct TOutcome {
  bool HandedOver = false;
  bool NameEntry = false;
  int32_t Score = 0;
};

// Reads the dump: each level line's "handed over" count and score, and the
// state on the last line.
TOutcome ReadDump(const std::string& dump) {
  TOutcome outcome;
  std::istringstream lines(dump);
  for (std::string line; std::getline(lines, line);) {
    int level = 0, score = 0, lives = 0, handedOver = 0, state = 0;
    if (std::sscanf(line.c_str(), "level %d: score %d, lives %d, handed over %d", &level, &score, &lives,
                    &handedOver) == 4) {
      outcome.Score = score;
      outcome.HandedOver = outcome.HandedOver || handedOver > 0;
    } else if (std::sscanf(line.c_str(), "end: state %d", &state) == 1) {
      outcome.NameEntry = state == GameStates::RecordEntryName;
    }
  }
  return outcome;
}

// The replay with its key changes moved: the second span (the wait for the
// game to start) by `start`, every later boundary by its own shift in
// -keyShift..keyShift. Spans keep at least one frame.
TReplay Shaken(const TReplay& replay, int32_t start, int32_t keyShift, std::mt19937& random) {
  TReplay shaken = replay;
  if (shaken.Spans.size() < 2) return shaken;
  std::uniform_int_distribution<int32_t> shift(-keyShift, keyShift);
  shaken.Spans[1].Frames = std::max(1, shaken.Spans[1].Frames + start);
  int32_t previous = 0;
  for (size_t i = 2; i < shaken.Spans.size(); ++i) {
    // The end of the last span is not a key change.
    const int32_t own = i + 1 < shaken.Spans.size() ? shift(random) : 0;
    shaken.Spans[i].Frames = std::max(1, shaken.Spans[i].Frames + own - previous);
    previous = own;
  }
  return shaken;
}

}  // namespace

TRehearsal Rehearse(const TReplay& replay, int32_t variants, int32_t startShift, int32_t keyShift) {
  TRehearsal rehearsal;
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int32_t> start(-startShift, startShift);
  for (int32_t run = 0; run <= variants; ++run) {
    const TReplay played = run == 0 ? replay : Shaken(replay, start(random), keyShift, random);
    const std::string dump = PlayReplay(played);
    const TOutcome outcome = ReadDump(dump);
    ++rehearsal.Runs;
    if (outcome.HandedOver && outcome.NameEntry) {
      rehearsal.Scores.insert(outcome.Score);
    } else {
      if (rehearsal.FailedRuns++ == 0) rehearsal.FirstFailure = dump;
    }
  }
  return rehearsal;
}

int32_t FramesUntilScoreLine(uint32_t seed) {
  TTestGame game(seed);
  game.Start();
  game.Eng.PressKey(EnterKey);
  const std::string scoreLine = Cp866("ОЧКИ 0");
  for (int32_t frame = 1; frame <= 1000; ++frame) {
    game.RunFrames(1);
    if (frame == 1) game.Eng.ReleaseKey(EnterKey);
    if (game.Eng.Printed(scoreLine)) return frame;
  }
  return -1;
}
