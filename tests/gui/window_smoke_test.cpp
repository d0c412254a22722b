// The built game in a real window (under Xvfb): it opens "Кельваро", draws
// the menu, and says plainly when there is no display.
#include <gtest/gtest.h>

#include <bitset>
#include <cstdlib>
#include <sstream>
#include <string>

#include "support/game_window.h"
#include "support/shell_command.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A file's text without its trailing line end.
std::string ReadText(const fs::path& file) {
  std::string text = ReadWholeFile(file);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// Blank: one colour nearly everywhere. A drawn menu has many colours and
// little pure black.
bool LooksDrawn(const TShot& shot, std::string& why) {
  std::bitset<4096> colours;
  size_t dark = 0, pixels = shot.Pixels.size() / 3;
  for (size_t i = 0; i < pixels; ++i) {
    const uint8_t r = shot.Pixels[i * 3], g = shot.Pixels[i * 3 + 1], b = shot.Pixels[i * 3 + 2];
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
  RunShell("compare -metric AE -fuzz 10% " + ShellQuote(a.string()) + " " + ShellQuote(b.string()) + " null: 2>" +
        ShellQuote(count.string()));
  return std::atol(ReadText(count).c_str());
}

class GameWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "run under xvfb-run";
  }
  fs::path File(const std::string& name) const { return folder.Path() / name; }

  TTempFolder folder;
};

TEST_F(GameWindow, OpensItsTitledWindowAndDrawsTheMenu) {
  TGameWindow game(folder.Path(), fs::path(KELVARO_GUI_SHOT).parent_path());
  ASSERT_TRUE(game.Start()) << "no window appeared; the game said: " << game.Output();
  ASSERT_EQ(RunShell("xdotool getwindowname " + game.Window() + " >" + ShellQuote(File("title").string())), 0);
  EXPECT_EQ(ReadText(File("title")), "Кельваро");
  ASSERT_EQ(RunShell("xdotool getwindowgeometry --shell " + game.Window() + " >" + ShellQuote(File("geometry").string())), 0);
  const std::string geometry = ReadText(File("geometry"));
  EXPECT_NE(geometry.find("WIDTH=800"), std::string::npos) << geometry;
  EXPECT_NE(geometry.find("HEIGHT=600"), std::string::npos) << geometry;

  // The loading picture shows first; the menu follows within moments (a busy
  // machine may take several seconds).
  std::string why;
  bool drawn = false, pastLoading = false;
  const TShot shot = game.WaitFor(fs::path(KELVARO_GUI_SHOT).stem().string(), [&](const TShot& s) {
    s.Save(File("shot.png"));
    drawn = LooksDrawn(s, why);
    pastLoading = PixelsDiffering(File("shot.png"), File("data/loading.png")) > s.Width * s.Height / 10;
    return drawn && pastLoading;
  }, 30);
  EXPECT_EQ(shot.Width, 800);
  EXPECT_EQ(shot.Height, 600);
  EXPECT_TRUE(drawn) << "the window looks blank: " << why << " (see " << KELVARO_GUI_SHOT << ")";
  EXPECT_TRUE(pastLoading) << "the loading picture never gave way (see " << KELVARO_GUI_SHOT << ")";
  EXPECT_TRUE(fs::exists(File("data/settings.dat")));
  EXPECT_TRUE(fs::exists(File("data/records.dat")));
}

TEST_F(GameWindow, WithoutADisplayItSaysSoOnOneLineAndEnds) {
  const int status = RunShell("cd " + ShellQuote(folder.Path().string()) +
                           " && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 ./kelvaro >" +
                           ShellQuote(File("out").string()) + " 2>" + ShellQuote(File("err").string()));
  EXPECT_NE(status, 0);
  EXPECT_EQ(ReadText(File("out")), "");
  const std::string said = ReadText(File("err"));
  EXPECT_FALSE(said.empty());
  EXPECT_EQ(said.find('\n'), std::string::npos) << said;
}

// A sound card that cannot be opened (ALSA asked for a device that does not
// exist, as on a machine without one): one line says the game runs silently,
// none of ALSA's own, and the menu still comes.
TEST_F(GameWindow, WithoutASoundDeviceItSaysSoOnOneLineAndPlaysSilently) {
  TGameWindow game(folder.Path(), fs::path(KELVARO_GUI_SHOT).parent_path());
  ASSERT_TRUE(game.Start({"SDL_AUDIODRIVER=alsa", "AUDIODEV=kelvaro-no-such-device"})) << game.Output();
  game.PointerAway();
  EXPECT_TRUE(MenuBannerShown(game.WaitFor("no-sound-menu", MenuBannerShown, 30)));
  EXPECT_EQ(game.Output(), "kelvaro: no sound device; the game runs silently\n");
}

}  // namespace
