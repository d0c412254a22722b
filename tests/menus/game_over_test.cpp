// From a running game to the name entry or the main menu: the game-over
// timers, leaving a game through the dialog, and the name entry by keys and
// pointer up to the records table.
#include "menu_driver.h"
#include "session/game.h"
#include "world/green_label.h"

namespace GS = GameStates;

namespace {

// Starts a game from main menu item 1 before each test and keeps the render count of play, so a
// return to the menus can be shown to have drawn again.
class GameDriver : public MenuDriver {
 protected:
  void SetUp() override {
    MenuDriver::SetUp();
    const int32_t inTheMenu = G.Eng.RenderCalls();
    ChooseItem(1);
    ASSERT_EQ(State(), GS::Playing);
    ASSERT_FALSE(G.Form.MenuMode);
    // The level was built behind the loading picture.
    EXPECT_GT(G.Eng.RenderCalls(), inTheMenu);
    rendersInPlay = G.Eng.RenderCalls();
  }
  // Lets the game-over picture run its three seconds.
  void GameOver(int32_t score) {
    // The waits add up to 3000: the state turns to GameOver between 900 and 1000 after the last
    // life is lost, holds through 2900 and has moved on by 3000.
    LoseLastLife(score);
    Wait(900);
    EXPECT_EQ(State(), GS::Playing);
    Wait(100);
    EXPECT_EQ(State(), GS::GameOver);
    Wait(1900);
    EXPECT_EQ(State(), GS::GameOver);
    Wait(100);
  }
  // Besides the menu being shown, a return resets score and level to 0 and plays the track named
  // 1.xm.
  void ExpectBackInTheMainMenu() {
    EXPECT_EQ(State(), GS::MainMenu);
    EXPECT_TRUE(G.Form.MenuMode);
    EXPECT_TRUE(Shown(Main().ItemSprites[1]));
    EXPECT_TRUE(Shown(G.Form.MenuBackdrops[0]));
    EXPECT_TRUE(Shown(G.Form.GreenLabel->Sprite));
    EXPECT_EQ(G.Game().GetScore(), 0);
    EXPECT_EQ(G.Game().GetLevel(), 0);
    EXPECT_NE(G.Player.Playing().find("1.xm"), std::string::npos);
    // The menus' pictures came back behind the loading picture.
    EXPECT_GT(G.Eng.RenderCalls(), rendersInPlay);
  }

  int32_t rendersInPlay = 0;
};

struct GameOverCase {
  int32_t Score;
  int32_t Rank;  // 0: back to the main menu
};
void PrintTo(const GameOverCase& c, std::ostream* out) { *out << "score " << c.Score; }

class GameOverTest : public GameDriver, public testing::WithParamInterface<GameOverCase> {};

TEST_P(GameOverTest, LeadsToTheNameEntryOrTheMainMenu) {
  GameOver(GetParam().Score);
  EXPECT_FALSE(Shown(G.Form.GameOverSprite));
  EXPECT_TRUE(Shown(G.Form.CursorSprite));
  EXPECT_FALSE(G.Form.Timer6.Enabled());
  EXPECT_FALSE(G.Form.Timer7.Enabled());
  if (GetParam().Rank == 0) {
    ExpectBackInTheMainMenu();
    return;
  }
  EXPECT_EQ(State(), GS::RecordEntryName);
  EXPECT_EQ(Entry().RecordRank, GetParam().Rank);
  EXPECT_TRUE(Shown(Entry().Backdrop));
  EXPECT_NE(Printed("ВАШ РЕЗУЛЬТАТ " + std::to_string(GetParam().Score)), nullptr);
}

// Scores 100 and 101 sit on either side of the tenth place: 100 gets no entry and returns to the
// menu, 101 enters as tenth; 1000 and 4000 rank second and first.
INSTANTIATE_TEST_SUITE_P(Scores, GameOverTest,
                         testing::Values(GameOverCase{0, 0}, GameOverCase{100, 0}, GameOverCase{101, 10},
                                         GameOverCase{1000, 2}, GameOverCase{4000, 1}));

class NameEntryTest : public GameDriver {
 protected:
  void SetUp() override {
    GameDriver::SetUp();
    // Every test here starts in the name field with a score of 250.
    GameOver(250);
    ASSERT_EQ(State(), GS::RecordEntryName);
  }
  // The name is stored in CP866 and is converted so it can be compared with UTF-8 literals.
  std::string Name() { return Utf8FromCp866(Entry().PlayerName.Text()); }
};

TEST_F(NameEntryTest, KeysTypeTheNameAndOkSavesItThenDeclineShowsTheTable) {
  Type({Scan::LetterQ, 17, 18, Scan::Digit1, Scan::Backspace, 19});
  EXPECT_EQ(Name(), "ЙЦК");
  Tap(Scan::Enter);  // editing ends, the focus stays on the name
  EXPECT_EQ(State(), GS::RecordEntry);
  // Once Enter has ended editing, letter keys no longer reach the name.
  Tap(Scan::LetterA);
  EXPECT_EQ(Name(), "ЙЦК");
  // Two steps down from the name field, item 1, reach OK, item 3.
  Type({Scan::Down, Scan::Down});
  EXPECT_EQ(Entry().FocusedItem, 3);
  EXPECT_TRUE(IsPurple(Printed("OK")));
  Tap(Scan::Enter);
  ASSERT_EQ(State(), GS::ConfirmSubmit);
  EXPECT_TRUE(Shown(Dialog().Backdrop));
  EXPECT_FALSE(Shown(Entry().Backdrop));
  EXPECT_NE(Printed("НА СТРАНИЦУ РЕКОРДОВ?"), nullptr);
  // The table is already on disk while the question is still open: 250 went in at index 8, ninth
  // place, and the 200 that sat there moved down to index 9.
  auto saved = ReadRecords(G.Form.Folder);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->Entries[8].Name.Text(), Cp866("ЙЦК"));
  EXPECT_EQ(saved->Entries[8].Score, 250);
  EXPECT_EQ(saved->Entries[9].Score, 200);

  Tap(Scan::Esc);  // decline
  EXPECT_EQ(State(), GS::Records);
  EXPECT_TRUE(Shown(RecordsScreen().Backdrop));
  EXPECT_TRUE(Shown(Main().ItemSprites[1]));
  EXPECT_TRUE(G.Form.MenuMode);
  EXPECT_NE(Printed("       ЙЦК      250"), nullptr);
  EXPECT_TRUE(G.Desktop.Opened.empty());
}

TEST_F(NameEntryTest, NameStopsAtTenLettersAndTheLowerKeyWins) {
  // Twelve taps leave ten letters: the two past the limit are dropped.
  for (int i = 0; i < 12; ++i) Tap(Scan::LetterZ);
  EXPECT_EQ(Name(), "ЯЯЯЯЯЯЯЯЯЯ");
  Tap(Scan::Backspace);
  // With two letter keys in one tap only one letter is typed, the one from LetterA.
  Tap({Scan::LetterZ, Scan::LetterA});
  EXPECT_EQ(Name(), "ЯЯЯЯЯЯЯЯЯФ");
}

TEST_F(NameEntryTest, PointerFocusesFieldsAndClicksAnswer) {
  PointAt(-3.5, -2.5);  // the country field's highlight, wider than its click box
  EXPECT_EQ(Entry().FocusedItem, 2);
  EXPECT_EQ(State(), GS::RecordEntryCountry);
  Tap(Scan::LetterA);
  EXPECT_EQ(Utf8FromCp866(Entry().Country.Text()), "Ф");
  PointAt(-5, -5.5);  // OK: the focus moves, typing goes on in the country
  EXPECT_EQ(Entry().FocusedItem, 3);
  EXPECT_EQ(State(), GS::RecordEntryCountry);
  ClickAt(-3, 0);  // the name field's highlight, left of its click box
  EXPECT_EQ(Entry().FocusedItem, 1);
  EXPECT_EQ(State(), GS::RecordEntryName);
  // Cancelling leaves the records table at its defaults, so the 250 is not saved.
  ClickAt(-4, -7);  // cancel
  ExpectBackInTheMainMenu();
  EXPECT_FALSE(Shown(Entry().Backdrop));
  EXPECT_EQ(G.Form.Records, TRecordTable::Defaults());
}

TEST_F(NameEntryTest, EscCancelsAndTheNameIsKeptForTheNextEntry) {
  Type({Scan::LetterA, Scan::LetterQ});
  Tap(Scan::Esc);
  ExpectBackInTheMainMenu();
  ChooseItem(1);
  GameOver(150);
  ASSERT_EQ(State(), GS::RecordEntryName);
  EXPECT_EQ(Name(), "ФЙ");
  EXPECT_TRUE(Printed("ФЙ") != nullptr || Printed("ФЙI") != nullptr);
}

class LeaveGameTest : public GameDriver {};

TEST_F(LeaveGameTest, EscAndPauseInOneFramePauseWithTheQuestionShown) {
  // With both keys in one frame the game pauses, yet the leave question and the cursor are shown
  // as well.
  Tap({Scan::Esc, Scan::Pause});
  EXPECT_EQ(State(), GS::Paused);
  EXPECT_TRUE(Shown(Dialog().Backdrop));
  EXPECT_TRUE(Shown(G.Form.CursorSprite));
}

TEST_F(LeaveGameTest, NoResumesPlayWithTheCursorHidden) {
  Tap(Scan::Esc);
  ASSERT_EQ(State(), GS::ConfirmLeaveGame);
  EXPECT_NE(Printed("ВЫЙТИ В МЕНЮ?"), nullptr);
  Tap(Scan::Down);
  Tap(Scan::Enter);
  EXPECT_EQ(State(), GS::Playing);
  EXPECT_FALSE(Shown(Dialog().Backdrop));
  EXPECT_FALSE(Shown(G.Form.CursorSprite));
}

TEST_F(LeaveGameTest, YesWithoutARecordReturnsToTheMenuAndAnswersOnce) {
  Tap(Scan::Esc);
  Dialog().FocusedButton = 1;
  Tap({Scan::Enter, Scan::Esc});  // the Esc must not resume the game just left
  ExpectBackInTheMainMenu();
  EXPECT_FALSE(Shown(Dialog().Backdrop));
}

TEST_F(LeaveGameTest, YesWithARecordOpensTheNameEntry) {
  G.Game().SetScore(650);
  Tap(Scan::Esc);
  Dialog().FocusedButton = 1;
  // This point is the first button, the one the quit dialog's pointer test focuses at the same
  // place.
  ClickAt(-1.5, -2.5);
  EXPECT_EQ(State(), GS::RecordEntryName);
  // 650 ranks fifth against the starting table.
  EXPECT_EQ(Entry().RecordRank, 5);
  EXPECT_FALSE(Shown(Dialog().Backdrop));
}

TEST_F(LeaveGameTest, AStoppedGameTakesNoKeys) {
  // Losing the last life stops the game, and from then on Esc and Pause are ignored.
  LoseLastLife(0);
  Tap({Scan::Esc, Scan::Pause});
  EXPECT_EQ(State(), GS::Playing);
  EXPECT_FALSE(Shown(Dialog().Backdrop));
}

class SubmissionDialogTest : public GameDriver {};

TEST_F(SubmissionDialogTest, WaitingMessageTakesNoInput) {
  G.Form.GameState = GS::Submitting;
  Dialog().Show();
  Tap({Scan::Esc, Scan::Enter, Scan::Left});
  ClickAt(2.5, -2.5);
  EXPECT_EQ(State(), GS::Submitting);
  // None of the keys or the click moved the focus off the first button, and the answer buttons are
  // not drawn.
  EXPECT_EQ(Dialog().FocusedButton, 1);
  EXPECT_NE(Printed("ПОДОЖДИТЕ..."), nullptr);
  EXPECT_EQ(Printed("ДА"), nullptr);
}

TEST_F(SubmissionDialogTest, RetryQuestionDeclinedShowsTheRecords) {
  G.Form.GameState = GS::SubmitFailed;
  Dialog().Show();
  // One frame lets the dialog draw its text before it is looked for.
  G.RunFrames(1);
  EXPECT_NE(Printed("К СЕРВЕРУ. ПОВТОРИТЬ?"), nullptr);
  EXPECT_FLOAT_EQ(Printed("ДА")->Scale.x, 0.5f);
  // The second button declines the retry and leads to the records in menu mode.
  ClickAt(2.5, -2.5);
  EXPECT_EQ(State(), GS::Records);
  EXPECT_TRUE(G.Form.MenuMode);
  EXPECT_FALSE(Shown(Dialog().Backdrop));
}

}  // namespace
