/*
 * Maps game file names onto real paths and does every file operation through that mapping. BaseOf
 * picks the player folder for player files when one is set, else the program root. Resolve then
 * walks the name part by part, matching existing entries regardless of case. Each reading, writing
 * and removing method resolves first and acts on the resulting path.
 */
#include "engine/program_folder.h"

#include "engine/player_files.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace fs = std::filesystem;

namespace {
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}
}  // namespace

const fs::path& TProgramFolder::BaseOf(std::string_view gameName) const {
  // With an empty playerRoot_, every name, player files included, resolves under root_.
  return !playerRoot_.empty() && IsPlayerFile(gameName) ? playerRoot_ : root_;
}

fs::path TProgramFolder::Resolve(std::string_view gameName) const {
  std::string name(gameName);
  std::replace(name.begin(), name.end(), '\\', '/');
  fs::path result = BaseOf(gameName);
  bool matching = true;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    std::string part = name.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    // After the first part with no match, the remaining parts are appended as written without
    // touching the disk, since nothing can exist below a missing entry.
    if (matching) {
      std::error_code ec;
      if (fs::exists(result / part, ec)) {
        result /= part;
        continue;
      }
      bool found = false;
      // An error opening or stepping the listing counts as no match; when several entries differ
      // only by case, the first in listing order wins.
      for (fs::directory_iterator it(result, ec), last; !ec && it != last; it.increment(ec)) {
        if (SameIgnoringCase(it->path().filename().string(), part)) {
          result = it->path();
          found = true;
          break;
        }
      }
      if (found) continue;
      matching = false;
    }
    result /= part;
  }
  return result;
}

bool TProgramFolder::Exists(std::string_view gameName) const {
  std::error_code ec;
  return fs::is_regular_file(Resolve(gameName), ec);
}

std::optional<TRegularFile> TProgramFolder::Open(std::string_view gameName) const {
  return TRegularFile::Open(Resolve(gameName));
}

std::optional<std::vector<uint8_t>> TProgramFolder::ReadFile(std::string_view gameName, size_t limit) const {
  const auto file = Open(gameName);
  // The size is checked before reading so an oversized file is never loaded; a file of exactly
  // limit bytes is still read.
  if (!file || file->Size() > limit) return std::nullopt;
  return file->ReadAt(0, static_cast<size_t>(file->Size()));
}

std::optional<std::vector<uint8_t>> TProgramFolder::ReadPrefix(std::string_view gameName, size_t count) const {
  const auto file = Open(gameName);
  if (!file) return std::nullopt;
  return file->ReadAt(0, count);
}

namespace {
fs::path TemporaryFor(const fs::path& target) {
  fs::path temp = target;
  temp += ".tmp";
  return temp;
}
}  // namespace

bool TProgramFolder::WriteFileAtomic(std::string_view gameName, const std::vector<uint8_t>& bytes) const {
  const fs::path target = Resolve(gameName);
  std::error_code ec;
  // Creates the folders first so a file can be written under a folder that does not exist yet; any
  // error here is ignored.
  fs::create_directories(target.parent_path(), ec);
  return ReplaceFileDurably(target, TemporaryFor(target), bytes);
}

void TProgramFolder::RemoveTemporaries(std::initializer_list<std::string_view> gameNames) const {
  for (std::string_view name : gameNames) {
    // Resolved the same way WriteFileAtomic resolves its target, so the temporary found here is
    // that target's path with .tmp appended.
    const fs::path temp = TemporaryFor(Resolve(name));
    std::error_code ec;
    // Only a file: a folder of that name is not the game's.
    if (fs::is_regular_file(fs::symlink_status(temp, ec))) fs::remove(temp, ec);
  }
}

bool TProgramFolder::Remove(std::string_view gameName) const {
  std::error_code ec;
  return fs::remove(Resolve(gameName), ec);
}
