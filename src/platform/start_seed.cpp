/*
 * Chooses the run's random seed. A KELVARO_SEED that parses as a whole unsigned 32-bit decimal
 * wins; anything else falls back to the clock.
 */
#include "platform/start_seed.h"

#include <charconv>
#include <chrono>
#include <cstdlib>

std::optional<uint32_t> ParseSeed(std::string_view text) {
  uint32_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

uint32_t StartSeed() {
  if (const char* fixed = std::getenv("KELVARO_SEED"))
    if (auto seed = ParseSeed(fixed)) return *seed;
  // The two clocks' tick counts are XORed, and the cast keeps the low 32 bits.
  return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                               std::chrono::system_clock::now().time_since_epoch().count());
}
