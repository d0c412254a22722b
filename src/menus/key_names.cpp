/*
 * Turns a key code into its printed name by finding the row of consecutive codes that holds it.
 */
#include "menus/key_names.h"

#include <array>

#include "engine/cp866.h"

namespace {
// Keys in a row of consecutive codes.
struct TKeyRow {
  int32_t FirstCode;
  std::array<const char*, 12> Names;  // UTF-8, unused places empty
};

constexpr TKeyRow kRows[] = {
    {1, {"ESCAPE", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-"}},
    {13, {"=", "BACKSPACE", "TAB"}},
    {16, {"Й", "Ц", "У", "К", "Е", "Н", "Г", "Ш", "Щ", "З", "Х", "Ъ"}},
    {30, {"Ф", "Ы", "В", "А", "П", "Р", "О", "Л", "Д", "Ж", "Э"}},
    {44, {"Я", "Ч", "С", "М", "И", "Т", "Ь", "Б", "Ю"}},
    {59, {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"}},
    {87, {"F11", "F12"}},
};
}  // namespace

std::optional<std::string> KeyName(int32_t code) {
  for (const TKeyRow& row : kRows) {
    int32_t at = code - row.FirstCode;
    if (at < 0 || at >= static_cast<int32_t>(row.Names.size())) continue;
    const char* name = row.Names[static_cast<size_t>(at)];
    // Names left out of a row's initialiser are null, so a code landing there moves on: 16 is
    // place 3 of row 13, which is null, and row 16 then names it.
    if (name != nullptr) return Cp866(name);
  }
  return std::nullopt;
}
