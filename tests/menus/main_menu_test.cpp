// The main menu, the help pages and the quit question, by keys and pointer.
#include <set>

#include "menu_driver.h"

namespace GS = GameStates;

namespace {

class MainMenuTest : public MenuDriver {};

// Six items wrap round: Up from 1 gives 6 and Down from 6 gives 1, and every move plays one menu
// click.
TEST_F(MainMenuTest, SelectionWrapsRoundAndClicksEachMove) {
  struct Case {
    uint8_t From;
    int32_t Key;
    uint8_t To;
  };
  for (const Case& c : {Case{1, Scan::Up, 6}, Case{6, Scan::Down, 1}, Case{3, Scan::Up, 2},
                        Case{3, Scan::Down, 4}}) {
    SCOPED_TRACE(testing::Message() << int(c.From) << " key " << c.Key);
    Main().Selected = c.From;
    int clicks = MenuClicks();
    Tap(c.Key);
    EXPECT_EQ(Main().Selected, c.To);
    EXPECT_EQ(MenuClicks(), clicks + 1);
    EXPECT_EQ(State(), GS::MainMenu);
  }
}

TEST_F(MainMenuTest, WithSoundOffTheSelectionMovesSilently) {
  G.Form.Settings.Sound = 0;
  Tap(Scan::Down);
  // Neither the key move nor the pointer move that ends on item 4 plays a click.
  PointAt(0, -4);
  EXPECT_EQ(Main().Selected, 4);
  EXPECT_EQ(MenuClicks(), 0);
}

TEST_F(MainMenuTest, PointerSelectsInsideStrictBoxesOnly) {
  struct Case {
    double X, Y;
    uint8_t Expected;  // with item 3 selected before
  };
  // Boxes exclude their edges: y 2 between items 1 and 2 and x -6 at item 1's left edge select
  // nothing, x 3 misses item 6 while 2.96 hits it, and points at y 11 or -11 leave item 3
  // selected.
  const Case cases[] = {
      {0, 2, 3},        // the border of items 1 and 2 belongs to neither
      {0, 2.04, 1},     {0, 1.96, 2},  {-5.96, 3, 1}, {-6, 3, 3},  // the left edge of item 1
      {4.5, 1, 3},      // beside the narrower item 2
      {0, -4.4, 4},     {2.96, -9, 6}, {3, -9, 3},    {0, -11, 3}, {0, 11, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
    Main().Selected = 3;
    PointAt(10, 10);  // off every item, so the next point is a move
    PointAt(c.X, c.Y);
    EXPECT_EQ(Main().Selected, c.Expected);
  }
}

TEST_F(MainMenuTest, ClickOnABorderDoesNothingAndInsideRunsTheItem) {
  // The border point that selects nothing also runs nothing when clicked, while y -1.7 lies inside
  // item 3, the records.
  ClickAt(0, 2);
  EXPECT_EQ(State(), GS::MainMenu);
  ClickAt(0, -1.7);
  EXPECT_EQ(State(), GS::Records);
  EXPECT_TRUE(Shown(RecordsScreen().Backdrop));
}

TEST_F(MainMenuTest, RestingPointerDoesNotTakeTheSelectionBack) {
  // Only a pointer move selects: a pointer left resting over item 1 does not take the selection
  // back from the key over the next frames.
  PointAt(0, 3.5);  // over item 1
  Tap(Scan::Down);
  G.RunFrames(3);
  EXPECT_EQ(Main().Selected, 2);
}

TEST_F(MainMenuTest, EnterOpensTheScreenOfEachItem) {
  struct Case {
    uint8_t Item;
    uint8_t State;
  };
  for (const Case& c : {Case{2, GS::Options}, Case{3, GS::Records}, Case{4, GS::Help},
                        Case{6, GS::ConfirmQuit}}) {
    SCOPED_TRACE(int(c.Item));
    ChooseItem(c.Item);
    EXPECT_EQ(State(), c.State);
    EXPECT_TRUE(Shown(Main().ItemSprites[1]));  // the menu stays beneath
    Tap(Scan::Esc);
    EXPECT_EQ(State(), GS::MainMenu);
  }
}

TEST_F(MainMenuTest, EnterAndEscTogetherOpenOnlyTheItem) {
  Main().Selected = 4;
  // In one frame Enter is handled and the Esc does not also open the quit question.
  Tap({Scan::Enter, Scan::Esc});
  EXPECT_EQ(State(), GS::Help);
  EXPECT_FALSE(Shown(Dialog().Backdrop));
}

TEST_F(MainMenuTest, EachMenuFrameWearsItsOwnPicture) {
  std::set<int32_t> textures;
  for (int32_t frame : {Options().Backdrop, Help().Backdrop, RecordsScreen().Backdrop, Dialog().Backdrop}) {
    ASSERT_NE(G.Eng.FindSprite(frame), nullptr);
    int32_t texture = G.Eng.FindSprite(frame)->Texture;
    EXPECT_NE(texture, 0);
    textures.insert(texture);
  }
  EXPECT_EQ(textures.size(), 4u);
}

TEST_F(MainMenuTest, MoreGamesInAWindowMinimisesAndOpensTheLink) {
  ChooseItem(5);
  EXPECT_EQ(State(), GS::MainMenu);
  EXPECT_EQ(G.Eng.GetWindowState(), WindowState::Minimised);
  ASSERT_EQ(G.Desktop.Opened.size(), 1u);
  // In a window this item minimises the window and opens the moregames.url file from the game
  // folder, once, without asking the engine to exit.
  EXPECT_EQ(G.Desktop.Opened[0], G.Form.Folder.Resolve("moregames.url").string());
  EXPECT_FALSE(G.Eng.ExitRequested());
}

class HelpTest : public MenuDriver {
 protected:
  void SetUp() override {
    MenuDriver::SetUp();
    ChooseItem(4);
  }
  uint8_t ShownPage() {
    // Returns the one page of eight that is shown, 0 if none, and fails the test if two are.
    uint8_t page = 0;
    for (uint8_t k = 1; k <= 8; ++k)
      if (Shown(Help().PageSprites[k])) {
        EXPECT_EQ(page, 0) << "two pages shown";
        page = k;
      }
    return page;
  }
};

TEST_F(HelpTest, PagesWrapRoundBothWays) {
  EXPECT_EQ(ShownPage(), 1);
  // Clicking a button also focuses it, so after next the focus is button 2.
  ClickAt(-2, -7);  // previous page
  EXPECT_EQ(ShownPage(), 8);
  ClickAt(1.5, -7);  // next page
  EXPECT_EQ(ShownPage(), 1);
  EXPECT_EQ(Help().FocusedButton, 2);
  // Left moves the focus from next to previous, and two presses take page 1 to 8 and then to 7.
  Type({Scan::Left, Scan::Enter, Scan::Enter});  // previous, twice
  EXPECT_EQ(ShownPage(), 7);
}

TEST_F(HelpTest, ButtonFocusWrapsAndIsDrawnLit) {
  Tap(Scan::Left);
  EXPECT_EQ(Help().FocusedButton, 3);
  EXPECT_TRUE(IsPurple(Printed("НАЗАД")));
  EXPECT_FALSE(IsPurple(Printed("ПРЕДЫДУЩАЯ")));
  Tap(Scan::Right);
  EXPECT_EQ(Help().FocusedButton, 1);
}

TEST_F(HelpTest, ReopeningStartsAtPageOneWithTheFocusKept) {
  // Right focuses next and two presses reach page 3; clicking back leaves the focus on button 3,
  // which survives the reopening while the page resets to 1.
  Type({Scan::Right, Scan::Enter, Scan::Enter});
  EXPECT_EQ(ShownPage(), 3);
  ClickAt(4.5, -7);  // back
  EXPECT_EQ(State(), GS::MainMenu);
  EXPECT_EQ(ShownPage(), 0);
  EXPECT_FALSE(Shown(Help().Backdrop));
  ChooseItem(4);
  EXPECT_EQ(ShownPage(), 1);
  EXPECT_EQ(Help().FocusedButton, 3);
}

class QuitDialogTest : public MenuDriver {};

TEST_F(QuitDialogTest, NoReturnsToTheMenuAndTheFocusIsKept) {
  Tap(Scan::Esc);
  ASSERT_EQ(State(), GS::ConfirmQuit);
  EXPECT_TRUE(Shown(Dialog().Backdrop));
  EXPECT_NE(Printed("ВЫЙТИ ИЗ ИГРЫ?"), nullptr);
  // Button 2 is the no answer, and its focus is still there when the question is opened again.
  Tap(Scan::Right);
  EXPECT_EQ(Dialog().FocusedButton, 2);
  EXPECT_TRUE(IsPurple(Printed("НЕТ")));
  Tap(Scan::Enter);
  EXPECT_EQ(State(), GS::MainMenu);
  EXPECT_FALSE(Shown(Dialog().Backdrop));
  Tap(Scan::Esc);
  EXPECT_EQ(Dialog().FocusedButton, 2);
}

TEST_F(QuitDialogTest, PointerFocusesWithoutSoundAndClickAnswers) {
  Tap(Scan::Esc);
  int clicks = MenuClicks();
  PointAt(2.5, -2.5);
  EXPECT_EQ(Dialog().FocusedButton, 2);
  // x 0 is the right edge of the first button and, as in the main menu, an edge selects nothing.
  PointAt(0, -2.5);  // the right edge of "ДА"
  EXPECT_EQ(Dialog().FocusedButton, 2);
  PointAt(-1.5, -2.5);
  EXPECT_EQ(Dialog().FocusedButton, 1);
  EXPECT_EQ(MenuClicks(), clicks);
  ClickAt(2.5, -2.5);
  EXPECT_EQ(State(), GS::MainMenu);
}

TEST_F(QuitDialogTest, NoOverTheOptionsLeavesNoOptionsBehind) {
  ChooseItem(2);
  Tap(Scan::Right);  // the working copy changes
  // A window close over the options screen asks the quit question with no focused; answering no
  // returns to the main menu, drops the options screen and leaves WindowMode at 1, so the
  // working-copy change has not reached the settings.
  G.Eng.QueueWindowEvent(WindowEvent::Close);
  G.RunFrames(1);
  ASSERT_EQ(State(), GS::ConfirmQuit);
  EXPECT_EQ(Dialog().FocusedButton, 2);
  Tap(Scan::Enter);
  EXPECT_EQ(State(), GS::MainMenu);
  EXPECT_FALSE(Shown(Options().Backdrop));
  EXPECT_EQ(G.Form.Settings.WindowMode, 1);
}

TEST_F(QuitDialogTest, YesOpensThePromotionScreen) {
  Tap(Scan::Esc);
  Dialog().FocusedButton = 1;
  Tap(Scan::Enter);
  EXPECT_EQ(State(), GS::ExitPromo);
}

}  // namespace
