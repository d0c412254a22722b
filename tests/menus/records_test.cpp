// The records table, clearing it, and the name entry's insertion.
#include "menu_driver.h"
#include "session/game.h"
#include "shell/records.h"

namespace GS = GameStates;

namespace {

// Collects the scores in table order, so a whole table can be compared with one vector.
std::vector<int32_t> Scores(const TRecordTable& table) {
  std::vector<int32_t> scores;
  for (const auto& entry : table.Entries) scores.push_back(entry.Score);
  return scores;
}

// The defaults run from 1000 down to 100, as the insertion cases below show. A score equal to an
// entry ranks below it, so 1000 gets rank 2 and 1001 gets rank 1. 101 beats the tenth entry and
// gets rank 10, while 100, 0 and negative scores get 0, no place.
TEST(RecordRank, EqualScoresRankBelowAndTheTenthMustBeBeaten) {
  const TRecordTable defaults = TRecordTable::Defaults();
  struct Case {
    int32_t Score, Rank;
  };
  for (const Case& c : {Case{5000, 1}, Case{1001, 1}, Case{1000, 2}, Case{999, 2}, Case{900, 3},
                        Case{101, 10}, Case{100, 0}, Case{0, 0}, Case{-7, 0}}) {
    EXPECT_EQ(TRecordInputMenu::RankFor(defaults, c.Score), c.Rank) << c.Score;
  }
}

// The name is padded on the left to ten places and followed by the score right-aligned in nine
// places: "-5" gets seven spaces before it.
TEST(RecordsTable, LinesAlignNameAndScore) {
  TRecordEntry entry;
  entry.Name = TShortText::From(Cp866("ВАНЯ"));
  entry.Score = 1000;
  EXPECT_EQ(TRecordsMenu::TableLine(entry), Cp866("      ВАНЯ     1000"));
  entry.Name = TShortText::From(Cp866("АБВГДЕЖЗИК"));
  entry.Score = -5;
  EXPECT_EQ(TRecordsMenu::TableLine(entry), Cp866("АБВГДЕЖЗИК       -5"));
}

// Every records test starts on the records screen, reached by choosing main-menu item 3.
class RecordsScreenTest : public MenuDriver {
 protected:
  void SetUp() override {
    MenuDriver::SetUp();
    ChooseItem(3);
    ASSERT_EQ(State(), GS::Records);
  }
};

// The first row is printed at y 6.5 - 1.12, and НАЗАД is printed in the focus colour. Up, Right,
// Left and Down then move the focus through buttons 3, 2, 3 and 1, and Esc hides the screen.
TEST_F(RecordsScreenTest, ShowsTheTableAndItsFocusWraps) {
  const auto* first = Printed("      ВАНЯ     1000");
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->At.y, 6.5f - 1.12f);
  EXPECT_NE(Printed("      ВАНЯ      100"), nullptr);
  EXPECT_TRUE(IsPurple(Printed("НАЗАД")));
  struct Case {
    int32_t Key;
    uint8_t Focus;
  };
  for (const Case& c : {Case{Scan::Up, 3}, Case{Scan::Right, 2}, Case{Scan::Left, 3}, Case{Scan::Down, 1}}) {
    Tap(c.Key);
    EXPECT_EQ(RecordsScreen().FocusedButton, c.Focus) << c.Key;
  }
  Tap(Scan::Esc);
  EXPECT_EQ(State(), GS::MainMenu);
  EXPECT_FALSE(Shown(RecordsScreen().Backdrop));
}

// A score of 7777 is saved first, so the reset to the defaults is visible. The dialog opens with
// button 2, "no", focused. After "no" the clear button keeps the focus, so Enter reopens the
// dialog. Left then Enter picks "yes", which restores both the shown table and the file.
TEST_F(RecordsScreenTest, ClearingAsksWithNoFirstAndRestoresTheDefaults) {
  G.Form.Records.Entries[0].Score = 7777;
  G.Form.SaveRecords();
  ClickAt(0, -7);  // clear
  ASSERT_EQ(State(), GS::ConfirmClearRecords);
  EXPECT_EQ(Dialog().FocusedButton, 2);
  EXPECT_NE(Printed("ОЧИСТИТЬ РЕКОРДЫ?"), nullptr);
  Tap(Scan::Enter);  // no
  EXPECT_EQ(State(), GS::Records);
  EXPECT_EQ(G.Form.Records.Entries[0].Score, 7777);
  Tap(Scan::Enter);  // the clear button keeps the focus
  ASSERT_EQ(State(), GS::ConfirmClearRecords);
  Tap(Scan::Left);
  Tap(Scan::Enter);  // yes
  EXPECT_EQ(State(), GS::Records);
  EXPECT_TRUE(Shown(RecordsScreen().Backdrop));
  EXPECT_FALSE(Shown(Dialog().Backdrop));
  EXPECT_EQ(G.Form.Records, TRecordTable::Defaults());
  EXPECT_EQ(ReadRecords(G.Form.Folder), TRecordTable::Defaults());
}

// In window mode, the click at (2.5, -6) keeps the records screen, minimises the window and opens
// exactly one address that contains the version query.
TEST_F(RecordsScreenTest, RecordsPageInAWindowOpensTheServersPage) {
  ClickAt(2.5, -6);
  EXPECT_EQ(State(), GS::Records);
  EXPECT_EQ(G.Eng.GetWindowState(), WindowState::Minimised);
  ASSERT_EQ(G.Desktop.Opened.size(), 1u);
  EXPECT_NE(G.Desktop.Opened[0].find("/cgi/version.pl?prg=Kelvaro&show&type=0"), std::string::npos);
}

// With WindowMode 0, item 5 alone, or item 3 followed by records button 3, writes a restart record
// instead of opening a link. Byte 1 holds the state to return to, the link's own byte (4 or 5) is
// 1, and byte 9 - LinkByte, the other link's, is 0. An exit is also requested, with Timer4
// running.
TEST(FullScreenLinks, RestartWithTheirByteInTheRestartRecord) {
  struct Case {
    uint8_t Item;       // the main-menu item that leads there
    uint8_t Button;     // the records button, 0 for none
    size_t LinkByte;
  };
  for (const Case& c : {Case{5, 0, 4}, Case{3, 3, 5}}) {
    SCOPED_TRACE(int(c.Item));
    TTestGame game;
    game.Start();
    game.Form.Settings.WindowMode = 0;
    game.Form.MainMenu->RunItem(c.Item);
    if (c.Button) game.Form.RecordsMenu->PressButton(c.Button);
    auto record = ReadRestartRecord(game.Form.Folder);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->Bytes[0], 0);  // the new process comes up minimised
    EXPECT_EQ(record->Bytes[1], c.Button ? GS::Records : GS::MainMenu);
    EXPECT_EQ(record->Bytes[2], 1);
    EXPECT_EQ(record->Bytes[c.LinkByte], 1);
    EXPECT_EQ(record->Bytes[9 - c.LinkByte], 0);  // not the other link
    EXPECT_TRUE(game.Eng.ExitRequested());
    EXPECT_TRUE(game.Form.Timer4.Enabled());
    EXPECT_TRUE(game.Desktop.Opened.empty());
  }
}

// Sets the score, requires CheckForRecord to accept it, then fills in the name and accepts the
// record the way the entry screen does.
class RecordInsertionTest : public MenuDriver {
 protected:
  // Enters a result through the entry screen's own operations.
  void Enter(int32_t score, const char* name) {
    G.Game().SetScore(score);
    ASSERT_TRUE(Entry().CheckForRecord());
    Entry().PlayerName = TShortText::From(Cp866(name));
    Entry().AcceptRecord();
  }
};

// Each case starts from the defaults. An equal score such as 1000 goes below the existing one, and
// the old tenth entry, 100, drops out. The name lands at index RankFor - 1, the file matches the
// table and the state moves to ConfirmSubmit.
TEST_F(RecordInsertionTest, ResultsGoInAtTheirPlaceAndTheLastDropsOut) {
  struct Case {
    int32_t Score;
    std::vector<int32_t> Expected;
  };
  const Case cases[] = {
      {101, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 101}},
      {1000, {1000, 1000, 900, 800, 700, 600, 500, 400, 300, 200}},
      {5000, {5000, 1000, 900, 800, 700, 600, 500, 400, 300, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Score);
    G.Form.Records = TRecordTable::Defaults();
    Enter(c.Score, "ПЕТЯ");
    EXPECT_EQ(Scores(G.Form.Records), c.Expected);
    int32_t rank = TRecordInputMenu::RankFor(TRecordTable::Defaults(), c.Score);
    EXPECT_EQ(G.Form.Records.Entries[rank - 1].Name.Text(), Cp866("ПЕТЯ"));
    EXPECT_EQ(ReadRecords(G.Form.Folder), G.Form.Records);
    EXPECT_EQ(State(), GS::ConfirmSubmit);
  }
}

// Only a damaged saved game holds a place that is not the score's; the table
// stays in order, as its reader demands.
TEST_F(RecordInsertionTest, APlaceThatIsNotTheScoresIsFoundAgain) {
  // Whatever rank is planted, 450 lands at index 6, between 500 and 400, and 200 ends at index 9,
  // so only 100 was dropped and the order holds.
  for (int32_t damaged : {0, -3, 11, 1000000, 1, 10}) {
    G.Form.Records = TRecordTable::Defaults();
    G.Game().SetScore(450);
    Entry().RecordRank = damaged;
    Entry().AcceptRecord();
    EXPECT_EQ(G.Form.Records.Entries[6].Score, 450) << damaged;
    EXPECT_EQ(G.Form.Records.Entries[9].Score, 200) << damaged;
    EXPECT_TRUE(G.Form.Records.Valid()) << damaged;
  }
}

// The entry's country starts from the settings. The one entered goes into the live settings, but
// the file still holds an empty country after acceptance.
TEST_F(RecordInsertionTest, TheEnteredCountryGoesToTheSettingsOnly) {
  G.Form.Settings.Country = TShortText::From(Cp866("РФ"));
  G.Game().SetScore(300);
  ASSERT_TRUE(Entry().CheckForRecord());
  EXPECT_EQ(State(), GS::RecordEntryName);
  EXPECT_EQ(Entry().Country.Text(), Cp866("РФ"));
  Entry().Country = TShortText::From(Cp866("КАЗАХСТАН"));
  Entry().AcceptRecord();
  EXPECT_EQ(G.Form.Settings.Country.Text(), Cp866("КАЗАХСТАН"));
  EXPECT_EQ(ReadSettings(G.Form.Folder)->Country.Text(), "");
}

}  // namespace
