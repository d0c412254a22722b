#pragma once
// The monkey's hand: each frame it may press or let go of keys, move the
// pointer (over the picture, over the window or off it), click, or send the
// window a command. Most presses go to the keys the game listens to, the
// rest anywhere on the keyboard. Seeded: the same seed gives the same hand.
#include <array>
#include <cstdint>
#include <string>

#include "engine/headless_engine.h"
#include "engine/random.h"

class TMonkeyHand {
 public:
  explicit TMonkeyHand(uint32_t seed) : rng_(seed) {}

  // Acts on the engine before a frame. A new process starts with no key down.
  void Act(HeadlessEngine& eng);
  void Forget() { heldFor_.fill(0); }

  // The last action taken, for the replay note of a failure.
  const std::string& LastAction() const { return lastAction_; }

 private:
  int32_t PickKey();
  void Press(HeadlessEngine& eng, int32_t code, int frames);
  bool Chance(uint32_t perMillion) { return rng_.Next() % 1000000 < perMillion; }

  TRandom rng_;
  std::array<int, 256> heldFor_{};  // frames left until release, 0 = up
  std::string lastAction_;
};
