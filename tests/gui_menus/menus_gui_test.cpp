// The real game in a window under Xvfb, driven by the keyboard: every screen
// outside play opens and closes, a game starts with its playfield and HUD, and
// leaving it returns to the main menu. Screenshots of each step are kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/game_window.h"
#include "support/temp_folder.h"

namespace {

class MenusInAWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "run under xvfb-run";
  }

  TTempFolder folder;
  TGameWindow game{folder.Path(), KELVARO_GUI_SHOTS};
};

TEST_F(MenusInAWindow, EveryScreenOpensByKeyboardAndAGameComesAndGoes) {
  ASSERT_TRUE(game.Start()) << game.Output();
  game.PointerAway();
  // The main menu: past the loading picture and settled (the highlight has
  // faded in).
  TShot previous;
  const TShot menu = game.WaitFor("1-menu", [&](const TShot& s) {
    bool settled = Difference(previous, s) < 0.05;
    previous = s;
    return settled && MenuBannerShown(s);
  });
  ASSERT_TRUE(MenuBannerShown(menu));
  EXPECT_FALSE(ScoreLineShown(menu));

  auto opened = [&](const TShot& s) { return Difference(menu, s) > 0.3; };
  auto backInMenu = [&](const TShot& s) { return Difference(menu, s) < 0.08; };

  // Keys that open a screen, its picture, then Esc back to the menu.
  auto visit = [&](const std::string& keys, const std::string& name, const std::string& back) {
    game.Keys(keys);
    const TShot screen = game.WaitFor(name, opened);
    EXPECT_GT(Difference(menu, screen), 0.3) << name;
    game.Keys("Escape");
    EXPECT_LT(Difference(menu, game.WaitFor(back, backInMenu)), 0.08) << back;
    return screen;
  };
  const TShot options = visit("Down Return", "2-options", "3-menu");
  const TShot records = visit("Down Return", "4-records", "5-menu");
  EXPECT_GT(Difference(options, records), 0.01);
  const TShot help = visit("Down Return", "6-help", "7-menu");
  EXPECT_GT(Difference(records, help), 0.1);

  game.Keys("Up Up Up Return");
  const TShot play = game.WaitFor("8-game", ScoreLineShown);
  EXPECT_TRUE(ScoreLineShown(play)) << "no score and level line";
  EXPECT_GT(Difference(menu, play), 0.6);
  EXPECT_FALSE(MenuBannerShown(play));

  game.Keys("Escape");
  const TShot dialog = game.WaitFor("9-leave-dialog", FrameInTheMiddle);
  EXPECT_TRUE(FrameInTheMiddle(dialog));
  EXPECT_TRUE(ScoreLineShown(dialog));  // the HUD stays over the game

  game.Keys("Return");  // "ДА" is focused
  const TShot after = game.WaitFor("10-menu-after-game", backInMenu);
  EXPECT_LT(Difference(menu, after), 0.08);
  EXPECT_TRUE(MenuBannerShown(after));
  EXPECT_FALSE(ScoreLineShown(after));
}

}  // namespace
