// The built game on a real desktop: openbox manages a 1280 x 1024 screen under
// Xvfb, and the test uses the window manager's commands (wmctrl, xdotool) as
// a player uses its buttons. Full screen, maximise, the caption double-click,
// minimise and restore, Alt+Tab, close, the boss key and a link opened from
// full screen, each checked in the pictures of the game's window. The
// pictures stay in shots/.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "support/desktop_session.h"
#include "support/game_window.h"
#include "support/shell_command.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace fs = std::filesystem;

namespace {

constexpr int kScreenWidth = 1280, kScreenHeight = 1024;

// Polls `condition` until it holds or `seconds` pass.
bool Eventually(const std::function<bool()>& condition, double seconds = 30) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

// The share of 8 x 8 blocks whose mean colour differs clearly: pictures drawn
// at another scale and sampled back differ in single pixels, not in blocks.
double BlockDifference(const TShot& a, const TShot& b, int x0, int y0, int x1, int y1) {
  int blocks = 0, differing = 0;
  for (int by = y0; by + 8 <= y1; by += 8)
    for (int bx = x0; bx + 8 <= x1; bx += 8, ++blocks) {
      int sum[2][3] = {};
      for (int y = by; y < by + 8; ++y)
        for (int x = bx; x < bx + 8; ++x)
          for (int c = 0; c < 3; ++c) {
            sum[0][c] += a.At(x, y)[c];
            sum[1][c] += b.At(x, y)[c];
          }
      for (int c = 0; c < 3; ++c)
        if (std::abs(sum[0][c] - sum[1][c]) > 40 * 64) {
          ++differing;
          break;
        }
    }
  return blocks == 0 ? 1 : static_cast<double>(differing) / blocks;
}

// The life icons, the score and the level number at the top of the picture
// (nothing of the prepared level reaches there).
double HudDifference(const TShot& a, const TShot& b) {
  if (!a.Valid() || !b.Valid()) return 1;
  return std::max({BlockDifference(a, b, 24, 16, 152, 56), BlockDifference(a, b, 264, 24, 352, 56),
                   BlockDifference(a, b, 592, 24, 640, 56)});
}

bool InPlay(const TShot& s) { return ScoreLineShown(s) && !PauseTextShown(s) && !FrameInTheMiddle(s); }

class GameOnADesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "run under xvfb-run";
    ASSERT_TRUE(desktop.Start(KELVARO_OPENBOX_CONFIG, folder.Path() / "openbox.log"))
        << ReadWholeFile(folder.Path() / "openbox.log");
  }

  // A level under way, left as a change of mode leaves it (the saved game and
  // the restart record): level 4, 1230 points, two lives, time to spare, the
  // saucer landed. The game starts in it, in a window or full screen.
  void PrepareLevel(bool windowed) {
    TTestGame g(5);
    g.Start();
    g.Eng.TapKey(28);
    g.RunFrames(2);
    for (int i = 0; i < 400 && g.Game().Intro; ++i) g.RunFrames(1);
    TGame& game = g.Game();
    ASSERT_FALSE(game.Intro);
    game.SetLevel(4);
    game.SetScore(1230);
    game.SetLives(2);
    game.TimeLeft = game.TimeTotal = 1000;
    ASSERT_TRUE(game.SaveSession());
    g.Form.Settings.WindowMode = windowed ? 1 : 0;
    g.Form.SaveSettings();
    g.Form.WriteRestartRecordKind(1);
    CopyInto(g);
  }

  // The files a relaunch hands over, into the folder the real game runs from.
  void CopyInto(TTestGame& from) { CopyRestartFiles(from, TProgramFolder(folder.Path())); }

  void Activate() const { game.Xdotool("windowactivate " + game.Window()); }
  bool Minimised() const { return WindowMinimised(game.Window()); }
  std::pair<int, int> Size() const { return WindowSize(game.Window()); }

  TTempFolder folder;
  TDesktopSession desktop;
  TGameWindow game{folder.Path(), KELVARO_GUI_SHOTS};
};

// The maximise command in a window switches to full screen mid-level, and
// the level, score and lives come along. Full screen fills the desktop with
// the picture letterboxed and no system pointer over it.
TEST_F(GameOnADesktop, MaximiseInALevelSwitchesToFullScreen) {
  PrepareLevel(true);
  ASSERT_TRUE(game.Start()) << game.Output();
  const TShot window = game.WaitFor("1-level-in-a-window", InPlay);
  ASSERT_TRUE(InPlay(window));
  EXPECT_EQ(Size(), (std::pair<int, int>{800, 600}));
  EXPECT_EQ(LegacyWindowTitle(game.Window()).value_or("none"), "Кельваро");

  RunShell("wmctrl -i -r " + game.Window() + " -b add,maximized_vert,maximized_horz");
  ASSERT_TRUE(game.FollowRelaunch()) << game.Output();
  const TShot full = game.WaitFor("2-level-full-screen", InPlay);
  ASSERT_TRUE(InPlay(full));
  EXPECT_EQ(Size(), (std::pair<int, int>{kScreenWidth, kScreenHeight}));
  EXPECT_TRUE(LetterboxBarsBlack(game.Take())) << "full screen is letterboxed";
  EXPECT_LT(HudDifference(window, full), 0.1) << "the same level, score and lives";
  game.Xdotool("mousemove " + std::to_string(kScreenWidth / 2) + " " + std::to_string(kScreenHeight / 2) +
               " sleep 0.2 mousemove_relative 5 5");
  EXPECT_TRUE(Eventually([] { return SystemPointerHidden().value_or(false); }, 10))
      << "the system pointer shows over full screen";
}

// A double click on the window's caption does what maximise does.
TEST_F(GameOnADesktop, ACaptionDoubleClickInALevelSwitchesToFullScreen) {
  PrepareLevel(true);
  ASSERT_TRUE(game.Start()) << game.Output();
  const TShot window = game.WaitFor("3-level-in-a-window", InPlay);
  ASSERT_TRUE(InPlay(window));
  const auto caption = CaptionPoint(game.Window());
  ASSERT_TRUE(caption) << "the window manager drew no caption";
  game.Xdotool("mousemove " + std::to_string(caption->first) + " " + std::to_string(caption->second) +
               " sleep 0.3 click --repeat 2 --delay 120 1");
  ASSERT_TRUE(game.FollowRelaunch()) << game.Output();
  const TShot full = game.WaitFor("3-level-full-screen-after-double-click", InPlay);
  ASSERT_TRUE(InPlay(full));
  EXPECT_EQ(Size(), (std::pair<int, int>{kScreenWidth, kScreenHeight}));
  EXPECT_LT(HudDifference(window, full), 0.1) << "the same level, score and lives";
}

// In a level in a window: the close button changes nothing, the player's
// minimise pauses, and after the window manager restores the window the next
// key already reaches the game.
TEST_F(GameOnADesktop, CloseDoesNothingAndTheWindowManagersMinimisePausesALevel) {
  PrepareLevel(true);
  ASSERT_TRUE(game.Start()) << game.Output();
  ASSERT_TRUE(InPlay(game.WaitFor("4-level", InPlay)));

  RunShell("wmctrl -i -c " + game.Window());
  game.Xdotool("windowminimize " + game.Window());
  ASSERT_TRUE(Eventually([&] { return Minimised(); })) << "the window did not minimise";
  RunShell("wmctrl -i -a " + game.Window());
  ASSERT_TRUE(Eventually([&] { return !Minimised(); })) << "the window manager did not restore it";
  const TShot paused = game.WaitFor("5-restored-paused", PauseTextShown);
  EXPECT_TRUE(PauseTextShown(paused)) << "minimising did not pause the level";
  EXPECT_FALSE(FrameInTheMiddle(paused)) << "the close button asked something";

  game.Xdotool("key Pause");  // to whatever has the focus, as a player's key goes
  const TShot resumed = game.WaitFor("6-resumed-by-the-next-key", InPlay, 10);
  EXPECT_TRUE(InPlay(resumed)) << "the key after the restore did not reach the game";
}

// Alt+Tab is the game's own minimise: the window goes and the game falls
// silent, but the level is not paused; back in front, sound and play go on.
TEST_F(GameOnADesktop, AltTabMinimisesAndMutesWithoutPausing) {
  PrepareLevel(true);
  const fs::path audio = folder.Path() / "audio.raw";
  ASSERT_TRUE(game.Start({"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + audio.string()})) << game.Output();
  ASSERT_TRUE(InPlay(game.WaitFor("7-level-before-alt-tab", InPlay)));
  // The mix as it reaches the speakers, 16-bit stereo: its last half second.
  auto lastHalfSecondSilent = [&]() -> std::optional<bool> {
    std::ifstream in(audio, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg(), span = 44100 * 4 / 2;
    if (size < span) return std::nullopt;
    std::string bytes(static_cast<size_t>(span), '\0');
    in.seekg(size - span);
    in.read(bytes.data(), span);
    return bytes.find_first_not_of('\0') == std::string::npos;
  };
  EXPECT_TRUE(Eventually([&] { return lastHalfSecondSilent() == false; })) << "no music in the relaunched level";

  game.Xdotool("windowfocus --sync " + game.Window() + " keydown alt keydown Tab sleep 0.4 keyup Tab keyup alt");
  ASSERT_TRUE(Eventually([&] { return Minimised(); })) << "Alt+Tab did not minimise";
  EXPECT_TRUE(Eventually([&] { return lastHalfSecondSilent() == true; })) << "still playing while minimised";

  RunShell("wmctrl -i -a " + game.Window());
  ASSERT_TRUE(Eventually([&] { return !Minimised(); }));
  const TShot back = game.WaitFor("8-back-after-alt-tab", InPlay);
  EXPECT_TRUE(InPlay(back)) << "Alt+Tab paused the level";
  EXPECT_TRUE(Eventually([&] { return lastHalfSecondSilent() == false; })) << "the sound did not come back";
}

// The boss key in full screen: the game restarts minimised, and activating
// its window brings the level back.
TEST_F(GameOnADesktop, TheBossKeyInFullScreenHidesTheGameUntilActivated) {
  PrepareLevel(false);
  ASSERT_TRUE(game.Start()) << game.Output();
  ASSERT_TRUE(InPlay(game.WaitFor("9-level-full-screen", InPlay)));

  game.Keys("F12");
  ASSERT_TRUE(game.FollowRelaunch()) << game.Output();
  EXPECT_TRUE(Eventually([&] { return Minimised(); })) << "the game came up in sight";
  Activate();
  ASSERT_TRUE(Eventually([&] { return !Minimised(); }));
  const TShot back = game.WaitFor("10-level-after-activation", InPlay);
  EXPECT_TRUE(InPlay(back)) << "the level did not come back";
}

// "БОЛЬШЕ ИГР" in full screen: the game restarts minimised behind the page,
// which opens once; a later Alt+Enter does not open it again.
TEST_F(GameOnADesktop, ALinkFromFullScreenOpensOnceBehindTheMinimisedGame) {
  TTestGame settings(1);
  settings.Form.Settings.WindowMode = 0;
  settings.Form.SaveSettings();
  CopyInto(settings);
  // Stands in for the desktop's handler: notes what it was asked to open.
  const fs::path bin = folder.Path() / "bin", opened = folder.Path() / "opened";
  fs::create_directories(bin);
  {
    std::ofstream script(bin / "xdg-open");
    script << "#!/bin/sh\necho \"$@\" >> '" << opened.string() << "'\n";
  }
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  auto openedLines = [&] {
    const std::string text = ReadWholeFile(opened);
    return std::count(text.begin(), text.end(), '\n');
  };

  ASSERT_TRUE(game.Start({"PATH=" + bin.string() + ":" + std::getenv("PATH")})) << game.Output();
  game.PointerAway();
  ASSERT_TRUE(MenuBannerShown(game.WaitFor("11-menu-full-screen", MenuBannerShown)));
  game.Keys("Down Down Down Down Return");
  ASSERT_TRUE(game.FollowRelaunch()) << game.Output();
  EXPECT_TRUE(Eventually([&] { return Minimised(); })) << "the game came up in front of the page";
  EXPECT_TRUE(Eventually([&] { return openedLines() == 1; })) << ReadWholeFile(opened);

  Activate();
  ASSERT_TRUE(MenuBannerShown(game.WaitFor("12-menu-after-the-link", MenuBannerShown)));
  game.Xdotool("windowfocus --sync " + game.Window() + " keydown alt keydown Return sleep 0.4 keyup Return keyup alt");
  ASSERT_TRUE(game.FollowRelaunch()) << game.Output();
  ASSERT_TRUE(MenuBannerShown(game.WaitFor("13-menu-in-a-window", MenuBannerShown)));
  EXPECT_EQ(Size(), (std::pair<int, int>{800, 600}));
  EXPECT_EQ(openedLines(), 1) << "the page opened again: " << ReadWholeFile(opened);
}

}  // namespace
