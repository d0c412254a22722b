/*
 * Gives each test its own folder under the system's temporary directory and fills it, when asked,
 * with a mirror of the build's generated data. The mirror has real directories but links for
 * files, so the game can write new files beside them. The destructor removes the whole tree.
 */
#include "support/temp_folder.h"

#include <atomic>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {
// Errors go into ec and are dropped, so a missing source folder leaves an empty target folder.
void LinkTree(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::create_directories(to, ec);
  for (const auto& entry : fs::directory_iterator(from, ec)) {
    fs::path target = to / entry.path().filename();
    if (entry.is_directory())
      LinkTree(entry.path(), target);
    else
      fs::create_symlink(entry.path(), target, ec);
  }
}
}  // namespace

TTempFolder::TTempFolder(bool withGameData) {
  static std::atomic<int> counter{0};
  std::random_device entropy;
  // The counter keeps names apart within one process; the random number keeps them apart across
  // processes running at the same time.
  path_ = fs::temp_directory_path() /
          ("kelvaro-test-" + std::to_string(entropy()) + "-" + std::to_string(counter++));
  fs::create_directories(path_ / "data");
  if (!withGameData) return;
  const fs::path generated = KELVARO_DATA_DIR;
  for (const char* folder : {"data", "sound", "wdata"}) LinkTree(generated / folder, path_ / folder);
  std::error_code ec;
  // Only the link is removed; the build's own file stays.
  fs::remove(path_ / "data" / ".generated", ec);
  for (const char* file : {"play.url", "moregames.url"})
    if (fs::exists(generated / file)) fs::create_symlink(generated / file, path_ / file, ec);
}

TTempFolder::~TTempFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}
