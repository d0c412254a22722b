// The options screen: the working copy, apply and cancel, typing the country
// and capturing the boss key.
#include "menu_driver.h"
#include "shell/records.h"

namespace GS = GameStates;

namespace {

// Every options test starts on the options screen, reached by choosing main-menu item 2 with the
// keys. The assertion stops the test if that item leads elsewhere.
class OptionsTest : public MenuDriver {
 protected:
  void SetUp() override {
    MenuDriver::SetUp();
    ChooseItem(2);
    ASSERT_EQ(State(), GS::Options);
  }
  // Taps Down, one frame each, until the focus reaches row; the loop only ends if Down does reach
  // that row.
  void FocusRow(uint8_t row) {
    while (Options().FocusedRow != row) Tap(Scan::Down);
  }
  // Row 6 is the apply row, so focusing it and pressing Enter commits the working copy.
  void Apply() {
    FocusRow(6);
    Tap(Scan::Enter);
  }
  // Reads the saved settings back from the program folder. A missing file fails the check but
  // returns a default TSettings, so the comparisons after it still run.
  TSettings SettingsFile() {
    auto settings = ReadSettings(G.Form.Folder);
    EXPECT_TRUE(settings.has_value());
    return settings.value_or(TSettings{});
  }
  // A restart counts as asked only when the engine was told to exit and Timer2 is running, both
  // together.
  bool RestartAsked() { return G.Eng.ExitRequested() && G.Form.Timer2.Enabled(); }
};

// Right flips the copy's WindowMode from 1 to 0 and sets ModeChanged. Left flips it back and
// clears the flag, so Apply returns to the main menu, writes mode 1 and asks for no restart.
TEST_F(OptionsTest, ModeToggledTwiceByKeysAppliesWithoutRestart) {
  Tap(Scan::Right);
  EXPECT_TRUE(Options().ModeChanged);
  EXPECT_EQ(Options().OptionsCopy.WindowMode, 0);
  Tap(Scan::Left);
  EXPECT_FALSE(Options().ModeChanged);
  Apply();
  EXPECT_EQ(State(), GS::MainMenu);
  EXPECT_FALSE(Shown(Options().Backdrop));
  EXPECT_FALSE(RestartAsked());
  EXPECT_EQ(SettingsFile().WindowMode, 1);
}

// Enter on row 1 flips the mode and Esc leaves without applying. The live mode stays 1, but
// ModeChanged stays set. Reopening refills the copy with 1, yet the next Apply still asks for a
// restart because of the leftover flag.
TEST_F(OptionsTest, ModeToggleLeftByCancelRestartsAtTheNextApply) {
  Tap(Scan::Enter);  // Enter on row 1 toggles like the arrows
  Tap(Scan::Esc);
  EXPECT_EQ(State(), GS::MainMenu);
  EXPECT_EQ(G.Form.Settings.WindowMode, 1);
  EXPECT_TRUE(Options().ModeChanged);
  ChooseItem(2);
  EXPECT_EQ(Options().OptionsCopy.WindowMode, 1);  // the copy is refilled
  Apply();
  EXPECT_TRUE(RestartAsked());
  EXPECT_EQ(SettingsFile().WindowMode, 1);
}

// A click sets the clicked mode instead of flipping it, and ModeChanged follows a comparison with
// the live setting. Two clicks on "ЭКРАН" keep 0 and the flag, while "ОКНО" brings back 1 and
// clears it. The last apply writes 0 and asks for a restart.
TEST_F(OptionsTest, PointerChoiceOfModeComparesWithTheLiveSetting) {
  ClickAt(5, 4.5);  // "ЭКРАН"
  EXPECT_EQ(Options().OptionsCopy.WindowMode, 0);
  EXPECT_TRUE(Options().ModeChanged);
  ClickAt(5, 4.5);
  EXPECT_TRUE(Options().ModeChanged);  // chosen again, not flipped
  ClickAt(0.5, 4.5);  // "ОКНО"
  EXPECT_EQ(Options().OptionsCopy.WindowMode, 1);
  EXPECT_FALSE(Options().ModeChanged);
  ClickAt(5, 4.5);
  Apply();
  EXPECT_TRUE(RestartAsked());
  EXPECT_EQ(SettingsFile().WindowMode, 0);
  EXPECT_FALSE(G.Form.Restart.Restarted());
  EXPECT_FALSE(G.Form.Folder.Exists(SavedFileNames::Restart));  // the new start is a fresh one
}

// Clicks at x 5 turn a row off and clicks at x 0.5 turn it on, for sound at y 2.5 and music at y
// 0.5. The click at (0, -5.5) applies: the music stops at once, and the file then equals the
// form's settings.
TEST_F(OptionsTest, ClicksSetSoundAndMusicAndApplyTakesEffectAtOnce) {
  ClickAt(5, 2.5);    // sound off
  ClickAt(5, 0.5);    // music off
  ClickAt(0.5, 2.5);  // sound on again
  EXPECT_EQ(Options().OptionsCopy.Sound, 1);
  EXPECT_EQ(Options().OptionsCopy.Music, 0);
  EXPECT_EQ(G.Form.Settings.Music, 1);  // only the copy changed so far
  ASSERT_NE(G.Player.Playing(), "");
  ClickAt(0, -5.5);  // apply
  EXPECT_EQ(State(), GS::MainMenu);
  EXPECT_EQ(G.Player.Playing(), "");
  EXPECT_EQ(G.Form.Settings.Music, 0);
  EXPECT_EQ(SettingsFile(), G.Form.Settings);
}

// Music is switched off on the form directly before reopening, so the copy starts with it off.
// Left on row 3 turns it on, and Apply starts a track whose name contains "1.xm".
TEST_F(OptionsTest, MusicSwitchedOnStartsTheMenuTrack) {
  Tap(Scan::Esc);
  G.Form.Settings.Music = 0;
  G.Form.StopMusic();
  ChooseItem(2);
  FocusRow(3);
  Tap(Scan::Left);
  Apply();
  EXPECT_NE(G.Player.Playing().find("1.xm"), std::string::npos);
  EXPECT_EQ(G.Form.Settings.Music, 1);
}

// For each case the focus is reset to row 1 and the pointer sent first to (10, 10). Every case's
// move therefore starts from the same place and focus.
TEST_F(OptionsTest, HoverFocusesRowsInsideTheirBoxes) {
  struct Case {
    double X, Y;
    uint8_t Row;  // from row 1
  };
  for (const Case& c : {Case{0, 2.5, 2}, Case{-5.9, -1.4, 4}, Case{0, 4, 1}, Case{5, 0.5, 1},
                        Case{0, -7, 7}, Case{3, -5.5, 1}}) {
    SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
    Options().FocusedRow = 1;
    PointAt(10, 10);
    PointAt(c.X, c.Y);
    EXPECT_EQ(Options().FocusedRow, c.Row);
  }
}

// Opens the country field with Enter on row 4; the setup asserts that the state became
// OptionsCountryInput.
class CountryInputTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    FocusRow(4);
    Tap(Scan::Enter);
    ASSERT_EQ(State(), GS::OptionsCountryInput);
  }
  // The copy's country is stored in CP866 and is converted to UTF-8 so it can be compared with
  // string literals.
  std::string Country() { return Utf8FromCp866(Options().OptionsCopy.Country.Text()); }
};

// Eleven taps of the Ф key leave ten letters, so an eleventh letter is dropped. After Backspace
// removes one letter, the next one, Й, is accepted again.
TEST_F(CountryInputTest, LettersTypeUpToTenAndBackspaceStillWorks) {
  for (int i = 0; i < 11; ++i) Tap(Scan::LetterA);
  EXPECT_EQ(Country(), "ФФФФФФФФФФ");
  Tap(Scan::Backspace);
  Tap(Scan::LetterQ);
  EXPECT_EQ(Country(), "ФФФФФФФФФЙ");
  EXPECT_EQ(State(), GS::OptionsCountryInput);
}

// Digits, space, minus, codes 41 and 53 and F1 type nothing. When Я (44) and Й (16) go down in the
// same frame, only Й, the lower code, is typed.
TEST_F(CountryInputTest, OnlyLetterKeysTypeAndTheLowerCodeWins) {
  Type({Scan::Digit1, 57 /* space */, 12 /* minus */, 41, 53, Scan::F1});
  EXPECT_EQ(Country(), "");
  Tap({Scan::LetterZ, Scan::LetterQ});
  EXPECT_EQ(Country(), "Й");
  Tap(Scan::Backspace);
  Tap(Scan::Backspace);  // on an empty text: nothing
  EXPECT_EQ(Country(), "");
}

// The printed country line is accepted with or without a trailing "I". Down then ends typing with
// the focus on row 3, and the letter stays in the copy.
TEST_F(CountryInputTest, DownEndsTypingOnTheRowAbove) {
  Tap(Scan::LetterZ);
  EXPECT_TRUE(Printed("СТРАНА: Я") != nullptr || Printed("СТРАНА: ЯI") != nullptr);
  Tap(Scan::Down);
  EXPECT_EQ(State(), GS::Options);
  EXPECT_EQ(Options().FocusedRow, 3);
  EXPECT_EQ(Country(), "Я");
}

// The first Enter ends typing and keeps the focus on row 4; the second reopens typing. Esc after
// typing Я leaves the whole screen, and the live country stays empty, so nothing typed was
// applied.
TEST_F(CountryInputTest, EnterEndsTypingAndEscLeavesTheScreen) {
  Tap(Scan::Enter);
  EXPECT_EQ(State(), GS::Options);
  EXPECT_EQ(Options().FocusedRow, 4);
  Tap(Scan::Enter);
  Tap(Scan::LetterZ);
  Tap(Scan::Esc);
  EXPECT_EQ(State(), GS::MainMenu);
  EXPECT_EQ(G.Form.Settings.Country.Text(), "");
}

class KeyCaptureTest : public OptionsTest {};

// Letters are taken with their modifiers, shown as SHIFT, CTRL, ALT after the letter. Digits, F1,
// Esc and space keep the capture open, showing "...". Up ends it and moves the focus to row 4,
// while Enter and F12 end it and keep F12.
TEST_F(KeyCaptureTest, OnlyLetterKeysWithTheirModifiersAreTaken) {
  struct Case {
    std::initializer_list<int32_t> Held;
    int32_t Key;
    uint8_t StateAfter;
    const char* Shown;  // the boss key's text afterwards (UTF-8)
    uint8_t RowAfter;
  };
  const Case cases[] = {
      {{Scan::LeftCtrl, Scan::LeftShift}, Scan::LetterZ, GS::Options, "Я+SHIFT+CTRL", 5},
      {{Scan::RightCtrl}, Scan::LetterQ, GS::Options, "Й+CTRL", 5},
      {{Scan::LeftAlt}, Scan::LetterA, GS::Options, "Ф+ALT", 5},
      {{}, 52, GS::Options, "Ю", 5},
      {{}, Scan::Digit1, GS::OptionsKeyCapture, "...", 5},
      {{}, Scan::F1, GS::OptionsKeyCapture, "...", 5},
      {{}, Scan::Esc, GS::OptionsKeyCapture, "...", 5},
      {{}, 57 /* space */, GS::OptionsKeyCapture, "...", 5},
      {{}, Scan::Up, GS::Options, "F12", 4},
      {{}, Scan::Enter, GS::Options, "F12", 5},
      {{}, Scan::F12, GS::Options, "F12", 5},  // the boss key itself ends the capture
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Shown);
    // Each case starts from the live settings, so a key taken by an earlier case does not carry
    // into this case's shown text.
    Options().OptionsCopy = G.Form.Settings;
    Options().FocusedRow = 5;
    G.Form.GameState = GS::OptionsKeyCapture;
    TapWith(c.Held, c.Key);
    EXPECT_EQ(State(), c.StateAfter);
    EXPECT_EQ(Options().FocusedRow, c.RowAfter);
    EXPECT_NE(Printed(c.Shown), nullptr);
  }
  EXPECT_EQ(G.Eng.GetWindowState(), WindowState::Normal);  // the boss key did not hide the game
}

// Ctrl+Shift+Я is captured and applied, which stores code 44 with the shift and ctrl flags set and
// alt clear. Ctrl alone, the same key with Alt added, and the old F12 all leave the window as it
// was; only the exact combination minimises it.
TEST_F(KeyCaptureTest, CapturedKeyHidesTheGameOnlyWithItsExactModifiers) {
  FocusRow(5);
  Tap(Scan::Enter);
  TapWith({Scan::LeftCtrl, Scan::LeftShift}, Scan::LetterZ);
  Apply();
  EXPECT_EQ(SettingsFile().BossKey, 44);
  EXPECT_EQ(SettingsFile().BossShift, 1);
  EXPECT_EQ(SettingsFile().BossCtrl, 1);
  EXPECT_EQ(SettingsFile().BossAlt, 0);
  TapWith({Scan::LeftCtrl}, Scan::LetterZ);
  TapWith({Scan::LeftCtrl, Scan::LeftShift, Scan::LeftAlt}, Scan::LetterZ);
  Tap(Scan::F12);
  EXPECT_EQ(G.Eng.GetWindowState(), WindowState::Normal);
  TapWith({Scan::LeftCtrl, Scan::LeftShift}, Scan::LetterZ);
  EXPECT_EQ(G.Eng.GetWindowState(), WindowState::Minimised);
}

}  // namespace
