#pragma once
// A small seeded noise generator (xorshift32): the same seed always gives the
// same sounds, so the generated files never change between builds.
#include <cstdint>

class NoiseSource {
 public:
  explicit NoiseSource(uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

  // Uniform in -1..1.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

  // Uniform in 0..1.
  float Unit() { return 0.5f * (Next() + 1.0f); }

 private:
  uint32_t state_;
};
