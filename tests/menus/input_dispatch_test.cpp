// The keys every state shares (boss key, Alt+Tab) and where the pointer is.
#include "menu_driver.h"

namespace GS = GameStates;

namespace {

class BossKeyTest : public MenuDriver {
 protected:
  // The window being minimised is how the boss key and Alt+Tab show that they acted.
  bool Hidden() { return G.Eng.GetWindowState() == WindowState::Minimised; }
  void Restore() {
    G.Eng.SetWindowState(WindowState::Normal);
    G.RunFrames(1);  // the deferred restore brings the sound back
  }
};

TEST_F(BossKeyTest, HidesOnlyWithExactlyItsModifiers) {
  struct Case {
    uint8_t Shift, Alt, Ctrl;          // the setting
    std::initializer_list<int32_t> Held;
    bool Hides;
  };
  // F12 hides only when the held modifiers match the three settings exactly: either Ctrl counts
  // for the Ctrl setting, and a held key the setting does not ask for, or a missing one, stops it.
  const Case cases[] = {
      {0, 0, 0, {}, true},
      {0, 0, 0, {Scan::LeftShift}, false},
      {0, 0, 1, {}, false},
      {0, 0, 1, {Scan::LeftCtrl}, true},
      {0, 0, 1, {Scan::RightCtrl}, true},
      {0, 0, 1, {Scan::LeftCtrl, Scan::LeftShift}, false},
      {1, 1, 0, {Scan::LeftShift, 184 /* right Alt */}, true},
      {1, 1, 0, {Scan::LeftShift}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "setting " << int(c.Shift) << int(c.Alt) << int(c.Ctrl) << ", held "
                                    << c.Held.size());
    G.Form.Settings.BossShift = c.Shift;
    G.Form.Settings.BossAlt = c.Alt;
    G.Form.Settings.BossCtrl = c.Ctrl;
    TapWith(c.Held, Scan::F12);
    EXPECT_EQ(Hidden(), c.Hides);
    // Hiding turns the sound setting to 0 and the restore puts it back to 1.
    EXPECT_EQ(G.Form.Settings.Sound == 0, c.Hides);
    Restore();
    EXPECT_EQ(G.Form.Settings.Sound, 1);
  }
}

TEST_F(BossKeyTest, PausesARunningLevelWhileAltTabOnlyMutes) {
  ChooseItem(1);
  ASSERT_EQ(State(), GS::Playing);
  G.Eng.PressKey(Scan::LeftAlt);
  G.Eng.PressKey(Scan::Tab);
  // Alt+Tab held over several frames hides the window and silences the music but leaves the level
  // running, while F12 below also pauses it.
  G.RunFrames(5);  // held for several frames
  G.Eng.ReleaseKey(Scan::Tab);
  G.Eng.ReleaseKey(Scan::LeftAlt);
  EXPECT_TRUE(Hidden());
  EXPECT_EQ(State(), GS::Playing);
  EXPECT_EQ(G.Form.Settings.Music, 0);
  Restore();
  EXPECT_EQ(G.Form.Settings.Sound, 1);
  EXPECT_EQ(G.Form.Settings.Music, 1);
  Tap(Scan::F12);
  EXPECT_TRUE(Hidden());
  EXPECT_EQ(State(), GS::Paused);
  Restore();
  Tap(Scan::Pause);
  EXPECT_EQ(State(), GS::Playing);
}

class PointerTest : public MenuDriver {
 protected:
  Vec2f Cursor() { return G.Eng.FindSprite(G.Form.CursorSprite)->Location; }
};

TEST_F(PointerTest, OutsideTheWindowNothingFollowsThePointer) {
  // The 800 by 600 window maps onto a field from -16 to 16 across and 12 to -12 down: screen (500,
  // 600) is 400 and 550 into it, giving x 0 and y 12 - 550 * 24 / 600 = -10.
  G.Eng.SetWindowRect(100, 50, 800, 600);
  G.Eng.MoveCursorScreen(100 + 400, 50 + 550);  // (0, -10): over the quit item
  G.RunFrames(1);
  EXPECT_EQ(Main().Selected, 6);
  EXPECT_FLOAT_EQ(Cursor().y, -10);
  G.Eng.MoveCursorScreen(100 + 400, 50 + 601);  // just below the window
  G.Eng.Click();
  G.RunFrames(1);
  EXPECT_FLOAT_EQ(Cursor().y, -10);
  EXPECT_EQ(State(), GS::MainMenu);
  G.Eng.MoveCursorScreen(100, 50);  // the window's corner counts as inside
  G.RunFrames(1);
  EXPECT_FLOAT_EQ(Cursor().x, -16);
  EXPECT_FLOAT_EQ(Cursor().y, 12);
}

TEST_F(PointerTest, FullScreenReadsTheEnginesPointer) {
  G.Form.Settings.WindowMode = 0;
  // Full screen reads the pointer as fractions of the field: x = -16 + 0.5625 * 32 = 2 and y = 12
  // - 0.75 * 24 = -6.
  G.Eng.MovePointer(0.5625f, 0.75f);
  G.RunFrames(1);
  EXPECT_FLOAT_EQ(Cursor().x, 2);
  EXPECT_FLOAT_EQ(Cursor().y, -6);
  EXPECT_EQ(Main().Selected, 5);
}

}  // namespace
