#pragma once
// Names and countries arrive as Windows-1251 capitals: А..Я (0xC0..0xDF) and
// Ё (0xA8). Nothing else is a valid character, not even a space.
#include <string>
#include <string_view>

namespace score_server {

bool IsCapitalsText(std::string_view cp1251);
// Only for texts IsCapitalsText accepted.
std::string CapitalsToUtf8(std::string_view cp1251);

}  // namespace score_server
