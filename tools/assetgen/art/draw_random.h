#pragma once
// A small seeded generator for scattering stars, rocks and sparkles: the same
// seed draws the same picture on every run and every machine.
#include <cstdint>

class DrawRandom {
 public:
  explicit DrawRandom(uint64_t seed) : State_(seed) {}

  uint64_t Next() {
    // splitmix64
    uint64_t z = (State_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Uniform in [lo, hi).
  double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() >> 11) * 0x1.0p-53; }

 private:
  uint64_t State_;
};
