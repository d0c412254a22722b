#pragma once
// The inverse of the game's payload encoding: symbols of a 32-symbol
// alphabet, five bits each, most significant first, with any leading zero
// bits the encoder added to fill the first symbol.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace score_server {

// nullopt for a symbol outside the alphabet or non-zero filler bits.
std::optional<std::string> DecodeSymbols(std::string_view symbols,
                                         const std::array<char, 32>& alphabet);

}  // namespace score_server
