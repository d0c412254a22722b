// The menus with a pad on the headless engine: the arcade letters of the
// name entry and the country, and the promotion screen's buttons.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "menus/key_names.h"
#include "menus/text_input.h"
#include "menus/menu_driver.h"
#include "promo/share_screen.h"

namespace GS = GameStates;

namespace {

class PadMenus : public MenuDriver {
 protected:
  // Each press goes through the engine's TapPad and is followed by one frame, so the menu has read
  // it before the test checks anything.
  void Pad(PadButton button) {
    G.Eng.TapPad(button);
    G.RunFrames(1);
  }
  void Pads(std::initializer_list<PadButton> buttons) {
    for (PadButton b : buttons) Pad(b);
  }
  // Reaches the name entry through menu item 1 with a score of 555. The test stops at once if that
  // score makes no record or the state is not the name field.
  void OpenEntry() {
    ChooseItem(1);
    G.RunFrames(2);
    G.Game().SetScore(555);
    ASSERT_TRUE(Entry().CheckForRecord());
    ASSERT_EQ(State(), GS::RecordEntryName);
    G.RunFrames(1);  // the frame that sets the pad to typing
  }
};

TEST(PadLetters, AreExactlyTheLettersTheKeysTypeInAlphabeticalOrder) {
  std::set<std::string> typed;
  // Each text key's name goes into one set and each pad letter into another, as a one-byte string.
  // Equal sets mean the pad reaches exactly the letters the keys type, and the exact string then
  // fixes their order.
  for (int32_t code = 0; code < 256; ++code)
    if (IsTextKey(code)) typed.insert(*KeyName(code));
  const std::string& letters = TypedLetters();
  ASSERT_EQ(letters.size(), 32u);
  std::set<std::string> cycled;
  for (char c : letters) cycled.insert(std::string(1, c));
  EXPECT_EQ(cycled, typed);
  EXPECT_EQ(letters, Cp866("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"));
}

TEST_F(PadMenus, UpDownCycleTheLetterAtTheCursorRightOrAKeepItBDeletes) {
  using B = PadButton;
  struct Case {
    std::vector<PadButton> Buttons;
    const char* Name;
  } cases[] = {
      {{B::Up}, "А"},
      {{B::Down}, "Я"},
      {{B::Up, B::Up, B::Up}, "В"},
      {{B::Down, B::Up}, "А"},  // round the end of the alphabet
      {{B::Up, B::Down}, "Я"},
      {{B::Up, B::A, B::Up}, "АА"},
      {{B::Up, B::Right, B::Down, B::Down}, "АЮ"},
      {{B::Right, B::A}, ""},  // nothing to keep
      {{B::Up, B::B}, ""},
      {{B::Up, B::A, B::Down, B::B, B::Up, B::Up}, "АБ"},
      {{B::Left}, ""},  // left is no letter key
  };
  OpenEntry();
  for (const Case& c : cases) {
    // Each case starts from an empty name, and Keep() leaves no letter still being chosen from the
    // case before. For example, Up, A, Down, B, Up, Up keeps А, chooses Я, deletes it with B, then
    // cycles a new letter from А to Б, giving "АБ".
    Entry().PlayerName = TShortText{};
    Entry().PadLetters.Keep();
    for (PadButton b : c.Buttons) Pad(b);
    EXPECT_EQ(Entry().PlayerName.Text(), Cp866(c.Name)) << c.Name;
    EXPECT_EQ(State(), GS::RecordEntryName);
  }
}

TEST_F(PadMenus, AFullNameTakesNoNewLetterButItsLastOneStillCycles) {
  OpenEntry();
  Entry().PlayerName = TShortText{};
  // Nine Up, A pairs keep nine А; the two Ups after them start a tenth letter and cycle it from А
  // to Б.
  for (int i = 0; i < 9; ++i) Pads({PadButton::Up, PadButton::A});
  Pads({PadButton::Up, PadButton::Up});  // the tenth letter, still being chosen
  EXPECT_EQ(Entry().PlayerName.Text(), Cp866("АААААААААБ"));
  // With ten letters, A adds no eleventh. After that, B deletes the tenth letter and Down starts a
  // new one at Я.
  Pads({PadButton::A, PadButton::Up});
  EXPECT_EQ(Entry().PlayerName.Text().size(), 10u);
  Pads({PadButton::B, PadButton::Down});
  EXPECT_EQ(Entry().PlayerName.Text(), Cp866("АААААААААЯ"));
}

TEST_F(PadMenus, TheKeyboardStillTypesAndKeepsThePadsLetter) {
  OpenEntry();
  Entry().PlayerName = TShortText{};
  Pad(PadButton::Up);
  // The pad's А, still being chosen, is kept ahead of the typed letter, and the next Up starts a
  // new letter after it, giving "АФА".
  Tap(Scan::LetterA);  // Ф
  Pad(PadButton::Up);
  EXPECT_EQ(Entry().PlayerName.Text(), Cp866("АФА"));
  // The keyboard's arrows still move between the fields.
  Tap(Scan::Down);
  EXPECT_EQ(State(), GS::RecordEntryCountry);
}

TEST_F(PadMenus, TheLetterBeingChosenBlinksInTheCaretsPlace) {
  OpenEntry();
  Entry().PlayerName = TShortText{};
  Pad(PadButton::Up);
  EXPECT_NE(Printed("А"), nullptr) << "a new letter shows at once";
  G.RunFrames(1, 600);
  G.RunFrames(1);
  EXPECT_NE(Printed(""), nullptr) << "then blinks";
  EXPECT_EQ(Printed("АI"), nullptr);
  Pad(PadButton::A);
  bool caret = false;
  // Several looks are taken because any single one can fall while the caret is hidden.
  for (int i = 0; i < 4 && !caret; ++i) {
    G.RunFrames(1, 300);
    caret = Printed("АI") != nullptr;
  }
  EXPECT_TRUE(caret) << "a kept letter has the caret after it";
}

TEST_F(PadMenus, StartEndsTypingAndBackCancelsTheEntry) {
  OpenEntry();
  Entry().PlayerName = TShortText{};
  // Down from an empty name chooses Я, and Start keeps it and leaves typing.
  Pads({PadButton::Down, PadButton::Start});
  EXPECT_EQ(State(), GS::RecordEntry);
  EXPECT_EQ(Entry().PlayerName.Text(), Cp866("Я"));
  Pads({PadButton::A});  // A on the name field edits it again
  EXPECT_EQ(State(), GS::RecordEntryName);
  // As after OpenEntry, one frame passes before Back, so Back is read with the pad set for typing.
  G.RunFrames(1);
  Pad(PadButton::Back);
  EXPECT_EQ(State(), GS::MainMenu);
}

TEST_F(PadMenus, TheOptionsCountryTakesPadLetters) {
  ChooseItem(2);
  ASSERT_EQ(State(), GS::Options);
  Options().OptionsCopy.Country = TShortText::From(Cp866("РФ"));
  Pads({PadButton::Down, PadButton::Down, PadButton::Down});
  ASSERT_EQ(Options().FocusedRow, 4);
  Pad(PadButton::A);
  ASSERT_EQ(State(), GS::OptionsCountryInput);
  G.RunFrames(1);
  // B twice deletes both letters of "РФ", two Ups choose Б, Right keeps it and Down starts Я,
  // giving "БЯ".
  Pads({PadButton::B, PadButton::B, PadButton::Up, PadButton::Up, PadButton::Right, PadButton::Down});
  EXPECT_EQ(Options().OptionsCopy.Country.Text(), Cp866("БЯ"));
  Pad(PadButton::Start);
  EXPECT_EQ(State(), GS::Options);
  EXPECT_EQ(Options().FocusedRow, 4);
  // Left and right flip a row's choice; A on apply keeps the country.
  Pads({PadButton::Up, PadButton::Up, PadButton::Right});
  // Two Ups from row 4 reach row 2, where Right flips the choice; Sound is checked in the copy
  // here and in Settings after applying.
  EXPECT_EQ(Options().OptionsCopy.Sound, 0);
  Pads({PadButton::Down, PadButton::Down, PadButton::Down, PadButton::Down, PadButton::A});
  EXPECT_EQ(State(), GS::MainMenu);
  EXPECT_EQ(G.Form.Settings.Country.Text(), Cp866("БЯ"));
  EXPECT_EQ(G.Form.Settings.Sound, 0);
}

TEST_F(PadMenus, ThePadCannotSetTheBossKey) {
  ChooseItem(2);
  while (Options().FocusedRow != 5) Pad(PadButton::Down);
  Pad(PadButton::A);
  ASSERT_EQ(State(), GS::OptionsKeyCapture);
  // None of B, Start or Left is taken as the boss key, so BossKey keeps its value.
  Pads({PadButton::B, PadButton::Start, PadButton::Left});
  EXPECT_EQ(Options().OptionsCopy.BossKey, 88);
  EXPECT_EQ(State(), GS::Options) << "A choice ends the capture with the key unchanged";
}

// The promotion screen: a file button at the left, the exit button at the
// right (written in the other order), no countdown.
class PadPromo : public PadMenus {
 protected:
  void SetUp() override {
    PadMenus::SetUp();
    // Every file that config.ini names is written first, so the screen finds them all when it
    // opens.
    for (const char* file : {"back.png", "n.png", "h.png", "d.png", "game.url"}) Write(file, "x");
    Write("config.ini", "2\nwdata\\back.png\n10 20 100 50\n10 20 100 50\nwdata\\n.png\nwdata\\h.png\nwdata\\game.url\n"
                        "600 500 150 60\n600 500 150 60\n600 500 150 60\nwdata\\n.png\nwdata\\h.png\nwdata\\d.png\n"
                        "400 300\n0\n255 255 255\nTRUE\n20\n");
    // The screen is opened directly, not through the quit menu, and gets one frame to draw.
    G.Form.OpenPromotionScreen();
    G.RunFrames(1);
  }
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::remove(G.Dir.Path() / "wdata" / name);
    std::ofstream(G.Dir.Path() / "wdata" / name) << text;
  }
  TShareScreen& Screen() { return *G.Form.ShareScreen; }
  // A button counts as lit when its hover sprite is on screen.
  bool Lit(size_t button) { return Shown(Screen().Buttons[button].HoverSprite); }
};

TEST_F(PadPromo, LeftAndRightMoveBetweenTheButtonsAndAPressesOne) {
  ASSERT_EQ(State(), GS::ExitPromo);
  ASSERT_TRUE(Screen().Valid);
  EXPECT_FALSE(Lit(0));
  // Right from no focus lands on button 0, the file button at the left.
  Pad(PadButton::Right);
  EXPECT_TRUE(Lit(0));
  EXPECT_FALSE(Lit(1));
  Pad(PadButton::A);
  ASSERT_EQ(G.Desktop.Opened.size(), 1u);
  EXPECT_NE(G.Desktop.Opened[0].find("game.url"), std::string::npos);
  Pad(PadButton::Right);
  EXPECT_TRUE(Lit(1));
  EXPECT_FALSE(Lit(0));
  Pad(PadButton::Right);  // round to the first again
  EXPECT_TRUE(Lit(0));
  // Left from button 0 wraps round to button 1, the exit, and A there asks the engine to exit.
  Pad(PadButton::Left);
  Pad(PadButton::A);
  EXPECT_TRUE(G.Eng.ExitRequested());
}

TEST_F(PadPromo, ThePointerTakesOverFromTheFocus) {
  // Left from no focus lights button 1, the exit.
  Pad(PadButton::Left);
  EXPECT_TRUE(Lit(1));
  // The pointer over button 0 lights it and clears the pad's focus on button 1.
  G.Eng.MoveCursorScreen(50, 40);
  G.RunFrames(1);
  EXPECT_TRUE(Lit(0));
  EXPECT_FALSE(Lit(1));
  Tap(Scan::Enter);
  EXPECT_FALSE(G.Eng.ExitRequested()) << "Enter presses only a button chosen with the keys";
  EXPECT_TRUE(G.Desktop.Opened.empty());
}

}  // namespace
