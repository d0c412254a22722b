/*
 * Drives the promotion screen through a test game: each test writes its own config.ini into the
 * wdata folder, opens the screen, then points the cursor, clicks and runs frames. It then checks
 * the shown sprites, the printed text, exit requests and which files the desktop was asked to
 * open. Setup starts the game and puts in the image and link files that the config names. Each
 * test writes the config before OpenPromotionScreen, which reads it, and an invalid config ends
 * the program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "promo/share_screen.h"
#include "support/test_game.h"

namespace GS = GameStates;

namespace {
// A promotion screen of its own in the test's folder: one file button at
// (10, 20, 100, 50) and the exit button at (600, 500, 150, 60).
struct PromoFixture : ::testing::Test {
  TTestGame g;
  void SetUp() override {
    g.Start();
    // Placeholder content. The file-button test relies on game.url existing until it removes the
    // file itself.
    for (const char* file : {"back.png", "n.png", "h.png", "d.png", "game.url"}) Write(file, "x");
  }
  // The folder's files are links to the build's data: replace, never write through.
  std::ofstream Write(const std::string& name, const std::string& text) {
    // Without the remove, opening the stream would truncate and write into the linked target
    // instead of creating a new file here.
    std::filesystem::remove(g.Dir.Path() / "wdata" / name);
    std::ofstream out(g.Dir.Path() / "wdata" / name);
    out << text;
    // The stream is returned still open so WriteConfig can append to it with <<.
    return out;
  }
  void WriteConfig(int countdown) {
    // The returned stream is a temporary, so everything appended here is flushed and the file
    // closed at the end of this statement, before any test opens the screen.
    Write("config.ini", "")
        << "2\nwdata\\back.png\n10 20 100 50\n10 20 100 50\nwdata\\n.png\nwdata\\h.png\nwdata\\game.url\n"
           "600 500 150 60\n600 500 150 60\n600 500 150 60\nwdata\\n.png\nwdata\\h.png\nwdata\\d.png\n"
           "400 300\n"
        << countdown << "\n255 255 255\nTRUE\n20\n";
  }
  void PointAtPixel(int px, int py) { g.Eng.MoveCursorScreen(px, py); }
  TShareScreen& Screen() { return *g.Form.ShareScreen; }
};
}  // namespace

TEST_F(PromoFixture, CountdownNumbersThenTheExitButtonWorks) {
  WriteConfig(1);
  g.Form.OpenPromotionScreen();
  ASSERT_EQ(g.Form.GameState, GS::ExitPromo);
  ASSERT_TRUE(Screen().Valid);
  // Index 1 is the exit button, whose rectangle (600..750, 500..560) contains the pixel pointed at
  // next.
  const TButton& exit = Screen().Buttons[1];
  PointAtPixel(650, 530);
  g.RunFrames(1);
  EXPECT_TRUE(g.Eng.Printed("1")) << "the first frame already counts down from 1 to 0.987";
  // While the countdown runs, the exit button shows its disabled sprite rather than its hover
  // sprite, and a click on it is ignored.
  EXPECT_TRUE(g.Eng.FindSprite(exit.DisabledSprite)->Shown);
  EXPECT_FALSE(g.Eng.FindSprite(exit.HoverSprite)->Shown);
  g.Eng.Click();
  g.RunFrames(1);
  EXPECT_FALSE(g.Eng.ExitRequested()) << "disabled while counting down";
  g.RunFrames(80);
  // After 80 more frames no number is printed and the hover sprite shows, so the countdown has
  // ended and the exit button is live.
  EXPECT_TRUE(g.Eng.LastFramePrints().empty());
  EXPECT_TRUE(g.Eng.FindSprite(exit.HoverSprite)->Shown);
  g.Eng.Click();
  g.RunFrames(1);
  EXPECT_TRUE(g.Eng.ExitRequested());
  g.RunFrames(10);
  // Accepting the exit closes the form without a relaunch, and the last path handed to the desktop
  // must name play.url.
  EXPECT_TRUE(g.Form.Closed());
  EXPECT_FALSE(g.Form.RelaunchRequested);
  ASSERT_FALSE(g.Desktop.Opened.empty());
  EXPECT_NE(g.Desktop.Opened.back().find("play.url"), std::string::npos);
}

TEST_F(PromoFixture, HoverUsesThePixelEdgesInclusively) {
  WriteConfig(5);
  g.Form.OpenPromotionScreen();
  struct Case {
    int px, py;
    bool hovered;
  } cases[] = {{10, 20, true}, {110, 70, true}, {9, 40, false}, {60, 71, false}, {60, 45, true}};
  for (const auto& c : cases) {
    PointAtPixel(c.px, c.py);
    g.RunFrames(1);
    EXPECT_EQ(Screen().Buttons[0].Hovered, c.hovered) << c.px << "," << c.py;
  }
}

TEST_F(PromoFixture, FileButtonOpensItsFileAndAVanishedFileDoesNothing) {
  WriteConfig(5);
  g.Form.OpenPromotionScreen();
  PointAtPixel(50, 40);
  g.Eng.Click();
  g.RunFrames(1);
  ASSERT_EQ(g.Desktop.Opened.size(), 1u);
  EXPECT_NE(g.Desktop.Opened[0].find("game.url"), std::string::npos);
  // Removing the link after the first click checks that a missing file is skipped: the second
  // click adds nothing to Opened.
  std::filesystem::remove(g.Dir.Path() / "wdata" / "game.url");
  g.Eng.Click();
  g.RunFrames(1);
  EXPECT_EQ(g.Desktop.Opened.size(), 1u);
}

TEST_F(PromoFixture, CountdownStartingAtZeroAcceptsTheExitAtOnce) {
  // With a countdown of 0 the exit button accepts a click on the very first frame.
  WriteConfig(0);
  g.Form.OpenPromotionScreen();
  PointAtPixel(650, 530);
  g.Eng.Click();
  g.RunFrames(1);
  EXPECT_TRUE(g.Eng.ExitRequested());
}

TEST_F(PromoFixture, InvalidFileEndsTheProgramAtOnce) {
  // A config holding only "0" is refused; the program then requests exit and closes the form
  // within one frame.
  Write("config.ini", "0\n");
  g.Form.OpenPromotionScreen();
  g.RunFrames(1);
  EXPECT_TRUE(g.Eng.ExitRequested());
  EXPECT_TRUE(g.Form.Closed());
}
