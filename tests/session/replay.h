#pragma once
// Recorded games: a seed and the keys held in each frame, played from the
// main menu on the headless engine. The dump tells how each level went, so a
// change in behaviour shows as a readable difference against an expected file.
//
// Replay text, one instruction a line ('#' starts a comment):
//   seed <n>                 the random seed (before the first span)
//   <frames> [key ...]       hold exactly these keys for that many frames
// Keys: LEFT RIGHT UP DOWN ENTER ESC PAUSE, or a scan code. A key not held in
// the span before goes down in the span's first frame (a click).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TReplay {
  struct TSpan {
    int32_t Frames = 0;
    std::vector<int32_t> Keys;
  };
  uint32_t Seed = 1;
  std::vector<TSpan> Spans;

  // nullopt, with the line at fault in `error`, for text that is not a replay.
  static std::optional<TReplay> Parse(std::string_view text, std::string& error);
};

// Plays the replay in a fresh game and returns its dump: a line per level
// (number, score, lives, creatures handed over and lost, enemies stomped,
// frames taken) and a last line with the state and the hero's position.
std::string PlayReplay(const TReplay& replay);
