#pragma once
// The monkey's hand: each frame it may press or let go of keys, move the
// pointer (over the picture, over the window or off it), click, or send the
// window a command. It knows roughly what a screen is for, as a player does:
// in play it mostly runs and jumps, on the promotion screen it mostly points
// and clicks, a paused game gets its Pause key; everywhere some presses go
// anywhere on the keyboard. Seeded: the same seed gives the same hand.
#include <array>
#include <cstdint>
#include <string>

#include "engine/headless_engine.h"
#include "engine/random.h"

// What the hand sees of the program before a frame.
struct TMonkeyView {
  uint8_t State = 0;
  bool WaitingForWindow = false;  // minimised, or waiting to be activated
};

class TMonkeyHand {
 public:
  explicit TMonkeyHand(uint32_t seed) : rng_(seed) {}

  // Acts on the engine before a frame.
  void Act(HeadlessEngine& eng, const TMonkeyView& view);
  // A new process starts with no key down.
  void Forget() { heldFor_.fill(0); }

  // The last action taken, for the replay note of a failure.
  const std::string& LastAction() const { return lastAction_; }

 private:
  int32_t PickKey(uint8_t state);
  void PressKeys(HeadlessEngine& eng, uint8_t state);
  void MovePointer(HeadlessEngine& eng);
  void SendWindowEvents(HeadlessEngine& eng, const TMonkeyView& view);
  void Press(HeadlessEngine& eng, int32_t code, int frames);
  bool Chance(uint32_t perMillion) { return rng_.Next() % 1000000 < perMillion; }

  TRandom rng_;
  std::array<int, 256> heldFor_{};  // frames left until release, 0 = up
  std::string lastAction_;
};
