#pragma once
// The seed of the game's random draws for one run: the clock, unless
// KELVARO_SEED names a number, so a level layout can be played again.
#include <cstdint>
#include <optional>
#include <string_view>

// A decimal number from 0 to 4294967295, nothing else.
std::optional<uint32_t> ParseSeed(std::string_view text);

uint32_t StartSeed();
