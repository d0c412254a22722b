/*
 * ParseHexCase reads the text once. Hex digits pair up into bytes, whitespace is skipped, and
 * everything from "#" to the end of the line is ignored. Any other character, or a digit left
 * without a partner, gives nullopt. ReadHexCase reads the whole file as bytes and hands it to
 * ParseHexCase.
 */
#include "hex_case.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<std::vector<uint8_t>> ParseHexCase(std::string_view text) {
  std::vector<uint8_t> bytes;
  // The first digit of a pair waits here, even across whitespace and comments, so "0 a" and
  // "0#x\na" both give 0x0A.
  int high = -1;
  bool comment = false;
  for (char c : text) {
    if (comment) {
      // The newline that ends a comment is swallowed here, which is harmless since it would only
      // have counted as whitespace.
      comment = c != '\n';
      continue;
    }
    if (c == '#') {
      comment = true;
    } else if (const int digit = HexDigit(c); digit >= 0) {
      if (high < 0) {
        high = digit;
      } else {
        bytes.push_back(static_cast<uint8_t>(high << 4 | digit));
        high = -1;
      }
    } else if (!std::isspace(static_cast<unsigned char>(c))) {
      return std::nullopt;
    }
  }
  // An odd count of digits, as in "0a f", is refused rather than padded.
  if (high >= 0) return std::nullopt;
  return bytes;
}

std::optional<std::vector<uint8_t>> ReadHexCase(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return ParseHexCase(text);
}
