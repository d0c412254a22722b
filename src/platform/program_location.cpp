#include "platform/program_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "build_settings.h"

namespace fs = std::filesystem;

namespace {
// The home folder from the password database, for a start without HOME.
std::string HomeOfUser() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_dir)
    return "";
  return found->pw_dir;
}
}  // namespace

fs::path ProgramDirectory() {
  std::error_code ec;
  auto self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec);
  return self.parent_path();
}

fs::path PlayerDataFolder(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / "kelvaro";
  if (home && fs::path(home).is_absolute()) return fs::path(home) / ".local/share/kelvaro";
  return {};
}

TProgramFolder LocateProgramFolder() {
  const fs::path program = ProgramDirectory();
  if (!kelvaro::build::PlayerFilesInHome) return TProgramFolder(program);
  const fs::path data = (program / kelvaro::build::DataFromProgram).lexically_normal();
  const char* home = std::getenv("HOME");
  std::string homeOfUser;
  if (!home || !*home) {
    homeOfUser = HomeOfUser();
    home = homeOfUser.c_str();
  }
  const fs::path player = PlayerDataFolder(std::getenv("XDG_DATA_HOME"), home);
  // Without any home the player's files stay with the data; writing them then
  // fails like on any read-only folder, and the game plays on with defaults.
  if (player.empty()) return TProgramFolder(data);
  return TProgramFolder(data, player);
}
