// The real game in a window under Xvfb, driven by the keyboard: every screen
// outside play opens and closes, a game starts with its playfield and HUD, and
// leaving it returns to the main menu. Screenshots of each step are kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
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

struct Shot {
  int Width = 0, Height = 0;
  std::string Pixels;  // RGB

  bool Valid() const { return Width == 800 && Height == 600; }
  const unsigned char* At(int x, int y) const {
    return reinterpret_cast<const unsigned char*>(Pixels.data()) + (static_cast<size_t>(y) * Width + x) * 3;
  }
};

Shot ReadPpm(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  Shot shot;
  in >> magic >> shot.Width >> shot.Height >> maxValue;
  in.get();
  if (magic != "P6" || maxValue != 255 || shot.Width <= 0 || shot.Height <= 0) return {};
  shot.Pixels.resize(static_cast<size_t>(shot.Width) * shot.Height * 3);
  in.read(shot.Pixels.data(), static_cast<std::streamsize>(shot.Pixels.size()));
  return in ? shot : Shot{};
}

// The share of pixels (0..1) that differ clearly between two pictures.
double Difference(const Shot& a, const Shot& b) {
  if (!a.Valid() || !b.Valid()) return 1;
  size_t differing = 0;
  for (size_t i = 0; i < a.Pixels.size(); i += 3) {
    int most = 0;
    for (size_t c = 0; c < 3; ++c)
      most = std::max(most, std::abs(static_cast<unsigned char>(a.Pixels[i + c]) -
                                     static_cast<unsigned char>(b.Pixels[i + c])));
    if (most > 32) ++differing;
  }
  return static_cast<double>(differing) / static_cast<double>(a.Pixels.size() / 3);
}

// Pure yellow pixels where the HUD prints the score and the level.
int HudPixels(const Shot& shot) {
  if (!shot.Valid()) return 0;
  int yellow = 0;
  for (int y = 26; y < 50; ++y)
    for (int x = 150; x < 640; ++x) {
      const unsigned char* p = shot.At(x, y);
      if (p[0] > 215 && p[1] > 215 && p[2] < 90) ++yellow;
    }
  return yellow;
}

// The green banner of the menus, at the left end where no frame covers it.
bool BannerShown(const Shot& shot) {
  if (!shot.Valid()) return false;
  int green = 0, all = 0;
  for (int y = 45; y < 75; ++y)
    for (int x = 30; x < 70; ++x, ++all) {
      const unsigned char* p = shot.At(x, y);
      if (p[1] > 150 && p[0] < 140 && p[2] < 170) ++green;
    }
  return green * 5 > all * 4;
}

// Light pixels in the middle of the picture, where the dialog's frame lies.
double LightMiddle(const Shot& shot) {
  if (!shot.Valid()) return 0;
  int light = 0, all = 0;
  for (int y = 260; y < 340; ++y)
    for (int x = 300; x < 500; ++x, ++all) {
      const unsigned char* p = shot.At(x, y);
      if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++light;
    }
  return static_cast<double>(light) / all;
}

class MenusInAWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "run under xvfb-run";
    fs::copy_file(KELVARO_BINARY, folder.Path() / "kelvaro");
    fs::create_directories(KELVARO_GUI_SHOTS);
  }
  void TearDown() override {
    if (!pid.empty()) Shell("kill " + pid + " 2>/dev/null; sleep 1; kill -9 " + pid + " 2>/dev/null");
  }
  fs::path File(const std::string& name) const { return folder.Path() / name; }

  bool StartGame() {
    const std::string dir = Quote(folder.Path().string());
    if (Shell("cd " + dir + " && SDL_AUDIODRIVER=dummy ./kelvaro >game.out 2>&1 & echo $! >" + dir + "/game.pid") != 0)
      return false;
    pid = ReadText(File("game.pid"));
    // The window is found by its process: its name is UTF-8 that xdotool's
    // name search does not match on every system.
    if (Shell("timeout 30 xdotool search --sync --pid " + pid + " >" + Quote(File("window").string())) != 0)
      return false;
    window = ReadText(File("window"));
    window = window.substr(0, window.find('\n'));
    return !window.empty();
  }
  Shot Take() {
    if (Shell("import -window " + window + " -depth 8 " + Quote(File("shot.ppm").string())) != 0) return {};
    return ReadPpm(File("shot.ppm"));
  }
  // Shots until the picture satisfies the test; slow machines take seconds
  // for the first drawing of a screen. The last shot is kept as `name`.
  Shot WaitFor(const std::string& name, const std::function<bool(const Shot&)>& ready) {
    Shot shot;
    for (int attempt = 0; attempt < 60; ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      shot = Take();
      if (shot.Valid() && ready(shot)) break;
    }
    Shell("/usr/bin/convert " + Quote(File("shot.ppm").string()) + " " +
          Quote((fs::path(KELVARO_GUI_SHOTS) / (name + ".png")).string()) + " 2>/dev/null");
    return shot;
  }
  void Keys(const std::string& keys) {
    Shell("xdotool windowfocus --sync " + window + " 2>/dev/null; xdotool key --delay 150 " + keys);
  }

  TTempFolder folder;
  std::string pid, window;
};

TEST_F(MenusInAWindow, EveryScreenOpensByKeyboardAndAGameComesAndGoes) {
  ASSERT_TRUE(StartGame()) << ReadText(File("game.out"));
  // The main menu: past the loading picture and settled (the highlight has
  // faded in).
  Shot previous;
  const Shot menu = WaitFor("1-menu", [&](const Shot& s) {
    bool settled = previous.Valid() && Difference(previous, s) < 0.05;
    previous = s;
    return settled && BannerShown(s);
  });
  ASSERT_TRUE(BannerShown(menu));
  EXPECT_EQ(HudPixels(menu), 0);

  auto opened = [&](const Shot& s) { return Difference(menu, s) > 0.3; };
  auto backInMenu = [&](const Shot& s) { return Difference(menu, s) < 0.08; };

  Keys("Down Return");
  const Shot options = WaitFor("2-options", opened);
  EXPECT_GT(Difference(menu, options), 0.3);
  Keys("Escape");
  EXPECT_LT(Difference(menu, WaitFor("3-menu", backInMenu)), 0.08);

  Keys("Down Return");
  const Shot records = WaitFor("4-records", opened);
  EXPECT_GT(Difference(menu, records), 0.3);
  EXPECT_GT(Difference(options, records), 0.01);
  Keys("Escape");
  EXPECT_LT(Difference(menu, WaitFor("5-menu", backInMenu)), 0.08);

  Keys("Down Return");
  const Shot help = WaitFor("6-help", opened);
  EXPECT_GT(Difference(menu, help), 0.3);
  EXPECT_GT(Difference(records, help), 0.1);
  Keys("Escape");
  EXPECT_LT(Difference(menu, WaitFor("7-menu", backInMenu)), 0.08);

  Keys("Up Up Up Return");
  const Shot game = WaitFor("8-game", [](const Shot& s) { return HudPixels(s) > 200; });
  EXPECT_GT(HudPixels(game), 200) << "no score and level line";
  EXPECT_GT(Difference(menu, game), 0.6);
  EXPECT_FALSE(BannerShown(game));

  Keys("Escape");
  const Shot dialog = WaitFor("9-leave-dialog", [](const Shot& s) { return LightMiddle(s) > 0.6; });
  EXPECT_GT(LightMiddle(dialog), 0.6);
  EXPECT_GT(HudPixels(dialog), 200);  // the HUD stays over the game

  Keys("Return");  // "ДА" is focused
  const Shot after = WaitFor("10-menu-after-game", backInMenu);
  EXPECT_LT(Difference(menu, after), 0.08);
  EXPECT_TRUE(BannerShown(after));
  EXPECT_EQ(HudPixels(after), 0);
}

}  // namespace
