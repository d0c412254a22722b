#pragma once
// The time display in the playfield's top right corner: seven pictures that
// follow the level's remaining time, pulsing red over the last two sevenths,
// with a warning sound when it gets there.
#include <cstdint>

#include "engine/binary_record.h"

class TGame;

class TSandclock {
 public:
  explicit TSandclock(TGame& game) : Game(game) {}
  TSandclock(const TSandclock&) = delete;
  TSandclock& operator=(const TSandclock&) = delete;

  void Init();
  // One frame of play: the picture for TimeLeft / TimeTotal, and the pulse.
  void Update();

  TGame& Game;
  int32_t Sprite = 0;
  int32_t Frames[8] = {};  // [1..7]: 7 with the whole time left, 1 at the end
  int32_t Frame = 0;
  extended Phase = 0;  // radians of the red pulse
};
