#pragma once
// The names of keys (DirectInput scan codes) as the game shows them, in CP866.
// The three letter rows carry the Russian ЙЦУКЕН layout, so the same table
// turns typed keys into the letters of a name.
#include <cstdint>
#include <optional>
#include <string>

// The name of the key, or nothing for a key without one.
std::optional<std::string> KeyName(int32_t code);

// The letter keys: codes 16-27, 30-40 and 44-52.
constexpr bool IsTextKey(int32_t code) {
  return (code >= 16 && code <= 27) || (code >= 30 && code <= 40) || (code >= 44 && code <= 52);
}
