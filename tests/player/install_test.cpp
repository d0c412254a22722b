// Installing for one player: `cmake --install` into a prefix of the player's
// own, then the desktop entry's Exec line, read as a desktop reads it, and
// the launcher both reach the installed program, which keeps its files in
// its own folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

int RunCommand(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Executable(const fs::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IXUSR);
}

// The keys of the [Desktop Entry] group.
std::map<std::string, std::string> DesktopKeys(const std::string& text) {
  std::map<std::string, std::string> keys;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (auto eq = line.find('='); eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return keys;
}

// The program an Exec value starts, unescaped as the desktop entry format
// says: first the value's escapes, then the quoted argument's.
std::optional<std::string> ExecProgram(const std::string& exec) {
  std::string value;
  for (size_t i = 0; i < exec.size(); ++i) {
    if (exec[i] == '\\' && i + 1 < exec.size()) {
      const char next = exec[++i];
      switch (next) {
        case 's': value += ' '; break;
        case 'n': value += '\n'; break;
        case 't': value += '\t'; break;
        case 'r': value += '\r'; break;
        case '\\': value += '\\'; break;
        default: value += std::string{'\\', next};  // the quoting's own escape
      }
    } else {
      value += exec[i];
    }
  }
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
  std::string program;
  for (size_t i = 1; i + 1 < value.size(); ++i) {
    if (value[i] == '\\' && i + 2 < value.size()) ++i;
    else if (value[i] == '"') return std::nullopt;  // a second argument: not ours
    else if (value[i] == '%' && i + 2 < value.size() && value[i + 1] == '%') ++i;
    program += value[i];
  }
  return program;
}

// PNG: the IHDR chunk's width and height follow the 8-byte signature and
// the chunk's length and type.
std::pair<uint32_t, uint32_t> PngSize(const fs::path& file) {
  const std::string bytes = ReadText(file);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return v;
  };
  return {be32(16), be32(20)};
}

// Runs the installed program with no display: it writes its settings beside
// itself, says there is no display and ends.
void ExpectProgramRunsFromItsFolder(const std::string& command, const fs::path& programFolder) {
  fs::remove(programFolder / "data" / "settings.dat");
  const fs::path log = programFolder.parent_path() / "run.log";
  EXPECT_EQ(RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " + command + " >" +
                Quote(log.string()) + " 2>&1 </dev/null"),
            1);
  EXPECT_NE(ReadText(log).find("no display"), std::string::npos) << ReadText(log);
  EXPECT_EQ(fs::file_size(programFolder / "data" / "settings.dat"), 20u);
}

class InstallTest : public ::testing::TestWithParam<const char*> {
 protected:
  TTempFolder Dir{false};
};

TEST_P(InstallTest, PutsTheGameIconEntryAndLauncherInThePlayersFolders) {
  const fs::path prefix = Dir.Path() / GetParam();
  ASSERT_EQ(RunCommand(Quote(KELVARO_CMAKE) + " --install " + Quote(KELVARO_BUILD_DIR) + " --prefix " +
                Quote(prefix.string()) + " >/dev/null"),
            0);

  const fs::path program = prefix / "share/kelvaro";
  EXPECT_TRUE(Executable(program / "kelvaro"));
  for (const char* file : {"data/Background.dat", "data/sprite.x", "data/_font/a_SignboardTitul.wid",
                           "sound/1.xm", "sound/mainmenuchg.WAV", "wdata/config.ini", "play.url", "moregames.url"})
    EXPECT_TRUE(fs::is_regular_file(program / file)) << file;
  EXPECT_FALSE(fs::exists(program / "data/.generated"));

  const auto [width, height] = PngSize(prefix / "share/icons/hicolor/256x256/apps/kelvaro.png");
  EXPECT_EQ(width, 256u);
  EXPECT_EQ(height, 256u);

  const fs::path entry = prefix / "share/applications/kelvaro.desktop";
  const auto keys = DesktopKeys(ReadText(entry));
  EXPECT_EQ(keys.count("Name") ? keys.at("Name") : "", "Кельваро");
  EXPECT_EQ(keys.count("Icon") ? keys.at("Icon") : "", "kelvaro");
  EXPECT_EQ(keys.count("Categories") ? keys.at("Categories") : "", "Game;ArcadeGame;");
  EXPECT_EQ(keys.count("Type") ? keys.at("Type") : "", "Application");
  const auto exec = ExecProgram(keys.count("Exec") ? keys.at("Exec") : "");
  ASSERT_TRUE(exec.has_value()) << keys.at("Exec");
  EXPECT_EQ(*exec, (program / "kelvaro").string());
  EXPECT_EQ(RunCommand("desktop-file-validate " + Quote(entry.string())), 0);

  ExpectProgramRunsFromItsFolder(Quote(*exec), program);
  ASSERT_TRUE(Executable(prefix / "bin/kelvaro"));
  ExpectProgramRunsFromItsFolder(Quote((prefix / "bin/kelvaro").string()), program);
}

// A home folder may hold spaces and the characters the Exec line must escape.
INSTANTIATE_TEST_SUITE_P(Prefixes, InstallTest, ::testing::Values("local", "my games/it's $HOME \"100%\""));

}  // namespace
