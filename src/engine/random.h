#pragma once
// The game's one uniform random generator: seeded once at start-up (tests seed
// it), drawn from by level building and the objects. xoshiro128** — small,
// fast and the same sequence on every platform.
#include <cstdint>

class TRandom {
 public:
  explicit TRandom(uint32_t seed) { Seed(seed); }

  void Seed(uint32_t seed) {
    uint64_t z = seed;
    for (auto& word : state_) {  // splitmix64 spreads the seed over the state
      z += 0x9E3779B97F4A7C15ULL;
      uint64_t x = z;
      x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
      x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
      word = static_cast<uint32_t>((x ^ (x >> 31)) >> 16);
    }
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
  }

  // A uniform integer in 0..n-1 (0 when n <= 0).
  int32_t Random(int32_t n) {
    if (n <= 0) return 0;
    return static_cast<int32_t>((static_cast<uint64_t>(Next()) * static_cast<uint32_t>(n)) >> 32);
  }

  uint32_t Next() {
    const uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
  }

 private:
  static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  uint32_t state_[4];
};
