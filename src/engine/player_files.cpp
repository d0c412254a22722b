/*
 * Decides whether a game file name is one of the eight player files: the name is reduced to the
 * resolver's form, with slashes, no empty or "." parts, lower case, and looked up in a fixed list.
 */
#include "engine/player_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace {
// Entries are written lower case with slashes so they compare directly with Normalised output; an
// entry written any other way could never match.
constexpr std::array<std::string_view, 8> PlayerFiles = {
    "data/settings.dat", "data/records.dat", "data/boss.dat",    "data/game.dat",
    "data/hero.dat",     "data/platforms.dat", "data/freaks.dat", "data/enemies.dat",
};

// The name as the resolver reads it: slashes, no empty or "." components,
// lower case.
std::string Normalised(std::string_view gameName) {
  std::string out;
  size_t start = 0;
  // Looping while start <= size takes the final part too: "Data\.\Boss.DAT" splits into Data, .
  // and Boss.DAT, giving "data/boss.dat".
  while (start <= gameName.size()) {
    size_t end = gameName.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = gameName.size();
    std::string_view part = gameName.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    if (!out.empty()) out += '/';
    for (unsigned char c : part) out += static_cast<char>(std::tolower(c));
  }
  return out;
}
}  // namespace

bool IsPlayerFile(std::string_view gameName) {
  const std::string name = Normalised(gameName);
  return std::find(PlayerFiles.begin(), PlayerFiles.end(), name) != PlayerFiles.end();
}
