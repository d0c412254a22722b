/*
 * Checks that ParseSeed accepts only plain decimal digits that fit in 32 bits, and rejects signs,
 * blanks, hex prefixes, trailing letters and 4294967296.
 */
#include <gtest/gtest.h>

#include "platform/start_seed.h"

namespace {
TEST(StartSeed, OnlyAWholeDecimalNumberFixesTheSeed) {
  const struct {
    const char* Text;
    std::optional<uint32_t> Seed;
  } cases[] = {
      {"97", 97u},          {"0", 0u},   {"4294967295", 4294967295u}, {"4294967296", std::nullopt},
      {"-1", std::nullopt}, {"", std::nullopt}, {"12a", std::nullopt}, {" 5", std::nullopt},
      {"0x10", std::nullopt},
  };
  // The quoted text names the failing case.
  for (const auto& c : cases) EXPECT_EQ(ParseSeed(c.Text), c.Seed) << '"' << c.Text << '"';
}
}  // namespace
