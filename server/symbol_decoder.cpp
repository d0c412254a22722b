#include "symbol_decoder.h"

#include <cstdint>

namespace score_server {

std::optional<std::string> DecodeSymbols(std::string_view symbols,
                                         const std::array<char, 32>& alphabet) {
  std::array<int8_t, 256> value;
  value.fill(-1);
  for (std::size_t i = 0; i < alphabet.size(); ++i)
    value[static_cast<uint8_t>(alphabet[i])] = static_cast<int8_t>(i);

  // The encoder put (total bits mod 8) zero bits in front, fewer than a symbol.
  int filler = static_cast<int>(symbols.size() * 5 % 8);
  if (filler > 4) return std::nullopt;  // a whole symbol of filler: never encoded
  std::string out;
  out.reserve(symbols.size() * 5 / 8);
  uint32_t bits = 0;
  int held = 0;
  for (char c : symbols) {
    int8_t v = value[static_cast<uint8_t>(c)];
    if (v < 0) return std::nullopt;
    bits = (bits << 5) | static_cast<uint32_t>(v);
    held += 5;
    if (filler > 0 && held >= filler) {
      if (bits >> (held - filler) != 0) return std::nullopt;
      held -= filler;
      bits &= (1u << held) - 1;
      filler = 0;
    }
    if (held >= 8) {
      held -= 8;
      out += static_cast<char>((bits >> held) & 0xFF);
      bits &= (1u << held) - 1;
    }
  }
  return out;
}

}  // namespace score_server
