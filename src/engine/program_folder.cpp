#include "engine/program_folder.h"

#include "engine/player_files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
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
    if (matching) {
      std::error_code ec;
      if (fs::exists(result / part, ec)) {
        result /= part;
        continue;
      }
      bool found = false;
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

std::optional<std::vector<uint8_t>> TProgramFolder::ReadFile(std::string_view gameName) const {
  const fs::path path = Resolve(gameName);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;  // missing, or a folder in its place
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
  } catch (const std::exception&) {
    return std::nullopt;  // a read error counts as an unreadable file
  }
}

bool TProgramFolder::WriteFileAtomic(std::string_view gameName,
                                     const std::vector<uint8_t>& bytes) const {
  fs::path target = Resolve(gameName);
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  fs::path temp = target;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool TProgramFolder::Remove(std::string_view gameName) const {
  std::error_code ec;
  return fs::remove(Resolve(gameName), ec);
}
