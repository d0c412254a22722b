/*
 * Checks that a text holds only the accepted capitals and turns such text into UTF-8, two bytes
 * per letter.
 */
#include "cp1251_capitals.h"

#include <cstdint>

namespace score_server {
namespace {
constexpr uint8_t kYo = 0xA8;

bool IsCapital(uint8_t b) { return (b >= 0xC0 && b <= 0xDF) || b == kYo; }
}  // namespace

bool IsCapitalsText(std::string_view cp1251) {
  for (char c : cp1251)
    if (!IsCapital(static_cast<uint8_t>(c))) return false;
  return true;
}

std::string CapitalsToUtf8(std::string_view cp1251) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  for (char c : cp1251) {
    auto b = static_cast<uint8_t>(c);
    // Both land in U+0400..U+043F, two UTF-8 bytes starting 0xD0.
    unsigned cp = b == kYo ? 0x0401u : 0x0410u + (b - 0xC0u);
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

}  // namespace score_server
