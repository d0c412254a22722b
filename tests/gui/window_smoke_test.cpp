// The built game in a real window (under Xvfb): it opens "Кельваро", draws
// the menu, and says plainly when there is no display.
#include <gtest/gtest.h>

#include <bitset>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

int Shell(const std::string& command) { return std::system(command.c_str()); }

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

struct Screenshot {
  int Width = 0, Height = 0;
  std::string Pixels;  // RGB
};

// A binary PPM as ImageMagick writes it.
Screenshot ReadPpm(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  Screenshot shot;
  in >> magic >> shot.Width >> shot.Height >> maxValue;
  in.get();
  if (magic != "P6" || maxValue != 255 || shot.Width <= 0 || shot.Height <= 0) return {};
  shot.Pixels.resize(static_cast<size_t>(shot.Width) * shot.Height * 3);
  in.read(shot.Pixels.data(), static_cast<std::streamsize>(shot.Pixels.size()));
  return in ? shot : Screenshot{};
}

// Blank: one colour nearly everywhere. A drawn menu has many colours and
// little pure black.
bool LooksDrawn(const Screenshot& shot, std::string& why) {
  std::bitset<4096> colours;
  size_t dark = 0, pixels = shot.Pixels.size() / 3;
  for (size_t i = 0; i < pixels; ++i) {
    const auto r = static_cast<uint8_t>(shot.Pixels[i * 3]), g = static_cast<uint8_t>(shot.Pixels[i * 3 + 1]),
               b = static_cast<uint8_t>(shot.Pixels[i * 3 + 2]);
    colours.set((r >> 4) << 8 | (g >> 4) << 4 | (b >> 4));
    if (r < 8 && g < 8 && b < 8) dark++;
  }
  std::ostringstream out;
  out << colours.count() << " colours, " << (100 * dark / std::max<size_t>(pixels, 1)) << "% black";
  why = out.str();
  return colours.count() >= 32 && dark * 2 < pixels;
}

// How many pixels of two pictures differ clearly (ImageMagick's count).
long PixelsDiffering(const fs::path& a, const fs::path& b) {
  const fs::path count = a.parent_path() / "difference";
  Shell("compare -metric AE -fuzz 10% " + Quote(a.string()) + " " + Quote(b.string()) + " null: 2>" +
        Quote(count.string()));
  return std::atol(ReadText(count).c_str());
}

class GameWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "run under xvfb-run";
    // The game's folder is its executable's: a copy of it beside links to the data.
    game = folder.Path() / "kelvaro";
    fs::copy_file(KELVARO_BINARY, game);
  }
  void TearDown() override {
    if (!pidFile.empty() && fs::exists(pidFile)) {
      const std::string pid = ReadText(pidFile);
      Shell("kill " + pid + " 2>/dev/null; sleep 1; kill -9 " + pid + " 2>/dev/null");
    }
  }
  fs::path File(const std::string& name) const { return folder.Path() / name; }

  TTempFolder folder;
  fs::path game, pidFile;
};

TEST_F(GameWindow, OpensItsTitledWindowAndDrawsTheMenu) {
  pidFile = File("game.pid");
  ASSERT_EQ(Shell("cd " + Quote(folder.Path().string()) + " && SDL_AUDIODRIVER=dummy ./kelvaro >" +
                  Quote(File("game.out").string()) + " 2>&1 & echo $! >" + Quote(pidFile.string())),
            0);
  // Found by its process: xdotool's name search misses non-Latin titles.
  ASSERT_EQ(Shell("timeout 30 xdotool search --sync --pid " + ReadText(pidFile) + " >" +
                  Quote(File("window").string())),
            0)
      << "no window appeared; the game said: " << ReadText(File("game.out"));
  std::string window = ReadText(File("window"));
  window = window.substr(0, window.find('\n'));
  ASSERT_EQ(Shell("xdotool getwindowname " + window + " >" + Quote(File("title").string())), 0);
  EXPECT_EQ(ReadText(File("title")), "Кельваро");
  ASSERT_EQ(Shell("xdotool getwindowgeometry --shell " + window + " >" + Quote(File("geometry").string())),
            0);
  const std::string geometry = ReadText(File("geometry"));
  EXPECT_NE(geometry.find("WIDTH=800"), std::string::npos) << geometry;
  EXPECT_NE(geometry.find("HEIGHT=600"), std::string::npos) << geometry;

  // The loading picture shows first; the menu follows within moments (a busy
  // machine may take several seconds).
  Screenshot shot;
  std::string why;
  bool drawn = false, pastLoading = false;
  for (int attempt = 0; attempt < 60 && !(drawn && pastLoading); ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (Shell("import -window " + window + " -depth 8 " + Quote(File("shot.ppm").string())) != 0) continue;
    shot = ReadPpm(File("shot.ppm"));
    drawn = LooksDrawn(shot, why);
    pastLoading = PixelsDiffering(File("shot.ppm"), File("data/loading.png")) > shot.Width * shot.Height / 10;
  }
  Shell("convert " + Quote(File("shot.ppm").string()) + " " + Quote(KELVARO_GUI_SHOT) + " 2>/dev/null");
  EXPECT_EQ(shot.Width, 800);
  EXPECT_EQ(shot.Height, 600);
  EXPECT_TRUE(drawn) << "the window looks blank: " << why << " (see " << KELVARO_GUI_SHOT << ")";
  EXPECT_TRUE(pastLoading) << "the loading picture never gave way (see " << KELVARO_GUI_SHOT << ")";
  EXPECT_TRUE(fs::exists(File("data/settings.dat")));
  EXPECT_TRUE(fs::exists(File("data/records.dat")));
}

TEST_F(GameWindow, WithoutADisplayItSaysSoOnOneLineAndEnds) {
  const int status = Shell("cd " + Quote(folder.Path().string()) +
                           " && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 ./kelvaro >" +
                           Quote(File("out").string()) + " 2>" + Quote(File("err").string()));
  EXPECT_NE(status, 0);
  EXPECT_EQ(ReadText(File("out")), "");
  const std::string said = ReadText(File("err"));
  EXPECT_FALSE(said.empty());
  EXPECT_EQ(said.find('\n'), std::string::npos) << said;
}

}  // namespace
