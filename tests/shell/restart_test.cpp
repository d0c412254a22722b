#include <gtest/gtest.h>

#include <memory>

#include "engine/cp866.h"
#include "menus/exit_menu.h"
#include "menus/main_menu.h"
#include "menus/options_menu.h"
#include "menus/records_menu.h"
#include "shell/records.h"
#include "world/green_label.h"
#include "support/test_game.h"

namespace GS = GameStates;

TEST(Restart, ToggleWindowModeWritesTheRecordFlipsTheModeAndRelaunches) {
  TTestGame g;
  g.Start();
  g.Form.ToggleWindowMode();
  EXPECT_TRUE(g.Eng.ExitRequested());
  auto record = ReadRestartRecord(g.Form.Folder);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Bytes[0], 1);
  EXPECT_EQ(record->Bytes[1], GS::MainMenu);
  EXPECT_EQ(record->Bytes[2], 1);
  EXPECT_EQ(ReadSettings(g.Form.Folder)->WindowMode, 0);
  EXPECT_FALSE(g.Form.Closed());
  g.RunFrames(10);  // the 100 ms timer closes the form
  EXPECT_TRUE(g.Form.Closed());
  EXPECT_TRUE(g.Form.RelaunchRequested);
}

TEST(Restart, BossKeyRestartComesUpMinimisedAndStartsOnActivation) {
  TTestGame g;
  TRestartRecord record;
  record.Bytes = {0, GS::MainMenu, 1, 0, 1, 0};
  ASSERT_TRUE(WriteRestartRecord(g.Form.Folder, record));
  g.Start();
  EXPECT_FALSE(g.Host.EngineStarted());
  EXPECT_EQ(g.Eng.GetWindowState(), WindowState::Minimised);
  ASSERT_EQ(g.Desktop.Opened.size(), 1u) << "byte 4 opens play.url";
  EXPECT_NE(g.Desktop.Opened[0].find("play.url"), std::string::npos);
  EXPECT_EQ(g.Player.Loads().size(), 0u);
  g.Eng.QueueWindowEvent(WindowEvent::Activate);
  g.RunFrames(2);
  EXPECT_TRUE(g.Host.EngineStarted());
  EXPECT_EQ(g.Eng.Starts(), 2);
  EXPECT_NE(g.Player.Playing(), "");
}

TEST(WindowCommands, CloseAsksInMenusAndDoesNothingInPlay) {
  TTestGame g;
  g.Start();
  g.Eng.QueueWindowEvent(WindowEvent::Close);
  g.RunFrames(1);
  EXPECT_EQ(g.Form.GameState, GS::ConfirmQuit);
  EXPECT_EQ(g.Form.ExitMenu->FocusedButton, 2);
  EXPECT_FALSE(g.Form.Closed());

  g.Eng.TapKey(1);  // Esc: no
  g.RunFrames(1);
  g.Eng.TapKey(28);  // new game
  g.RunFrames(2);
  ASSERT_EQ(g.Form.GameState, GS::Playing);
  g.Eng.QueueWindowEvent(WindowEvent::Close);
  g.RunFrames(1);
  EXPECT_EQ(g.Form.GameState, GS::Playing);
  EXPECT_FALSE(g.Form.Closed());
}

TEST(WindowCommands, MinimiseInPlayPauses) {
  TTestGame g;
  g.Start();
  g.Eng.TapKey(28);
  g.RunFrames(2);
  ASSERT_EQ(g.Form.GameState, GS::Playing);
  g.Eng.QueueWindowEvent(WindowEvent::Minimise);
  g.RunFrames(1);
  EXPECT_EQ(g.Form.GameState, GS::Paused);
}

TEST(HideGame, WindowModeMutesUntilTheWindowIsRestored) {
  TTestGame g;
  g.Start();
  g.Form.HideGame(true);
  EXPECT_EQ(g.Eng.GetWindowState(), WindowState::Minimised);
  EXPECT_FALSE(g.Form.SoundOn());
  EXPECT_FALSE(g.Form.MusicOn());
  EXPECT_EQ(g.Player.Playing(), "");
  g.RunFrames(3);
  EXPECT_FALSE(g.Form.MusicOn()) << "nothing comes back while minimised";
  g.Eng.SetWindowState(WindowState::Normal);
  g.RunFrames(1);
  EXPECT_TRUE(g.Form.SoundOn());
  EXPECT_TRUE(g.Form.MusicOn());
  EXPECT_NE(g.Player.Playing(), "");
}

TEST(Restart, StatesOnlyTheOldProcessCouldServeStartAtTheMainMenu) {
  for (uint8_t state : {GS::Submitting, GS::ExitPromo, uint8_t{99}}) {
    TTestGame g;
    TRestartRecord record;
    record.Bytes = {1, state, 0, 0, 0, 0};
    ASSERT_TRUE(WriteRestartRecord(g.Form.Folder, record));
    g.Start();
    EXPECT_EQ(g.Form.GameState, GS::MainMenu) << int(state);
    EXPECT_TRUE(g.Form.MenuMode) << int(state);
  }
}

TEST(WindowCommands, MaximiseOnThePromotionScreenDoesNotRestart) {
  TTestGame g;
  g.Start();
  g.Form.OpenPromotionScreen();
  g.Eng.QueueWindowEvent(WindowEvent::Maximise);
  g.RunFrames(1);
  EXPECT_FALSE(g.Form.Folder.Exists("data\\boss.dat"));
}

namespace {

// A program started from the restart record and saved game another one left
// in its folder.
std::unique_ptr<TTestGame> Relaunched(TTestGame& from) {
  auto next = std::make_unique<TTestGame>(2);
  CopyRestartFiles(from, next->Form.Folder);
  next->Start();
  return next;
}

TSettings FullScreen() {
  TSettings settings;
  settings.WindowMode = 0;
  return settings;
}

struct LinkCase {
  const char* Name;
  void (*Open)(TMainForm&);
  size_t LinkByte;
  const char* Opened;  // a piece of what the desktop is asked to open
};

const LinkCase kLinks[] = {
    {"MoreGames", [](TMainForm& f) { f.MainMenu->OpenMoreGames(); }, 4, "play.url"},
    {"RecordsPage",
     [](TMainForm& f) {
       f.MainMenu->OpenRecords();
       f.RecordsMenu->OpenRecordsPage();
     },
     5, "version.pl"},
};

}  // namespace

// Reached full screen by Alt+Enter (a restart of kind 1), the player opens a
// link: the next process comes up minimised behind the page, opens it once,
// and a later change of mode does not open it again.
TEST(Restart, ALinkFromFullScreenComesUpMinimisedAndOpensOnce) {
  for (const LinkCase& link : kLinks) {
    SCOPED_TRACE(link.Name);
    TTestGame first;
    WriteSettings(first.Form.Folder, FullScreen());
    TRestartRecord altEnter;
    altEnter.Bytes = {1, GS::MainMenu, 1, 0, 0, 0};
    ASSERT_TRUE(WriteRestartRecord(first.Form.Folder, altEnter));
    first.Start();
    link.Open(first.Form);
    const auto record = ReadRestartRecord(first.Form.Folder);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Bytes[0], 0) << "kind 0: minimised behind the page";
    EXPECT_EQ(record->Bytes[link.LinkByte], 1);

    auto second = Relaunched(first);
    EXPECT_FALSE(second->Host.EngineStarted());
    EXPECT_EQ(second->Eng.GetWindowState(), WindowState::Minimised);
    ASSERT_EQ(second->Desktop.Opened.size(), 1u);
    EXPECT_NE(second->Desktop.Opened[0].find(link.Opened), std::string::npos) << second->Desktop.Opened[0];
    second->Eng.QueueWindowEvent(WindowEvent::Activate);
    second->RunFrames(2);
    ASSERT_TRUE(second->Host.EngineStarted());
    second->Eng.PressKey(56);  // Alt+Enter
    second->Eng.PressKey(28);
    second->RunFrames(1);
    const auto toggled = ReadRestartRecord(second->Form.Folder);
    ASSERT_TRUE(toggled);
    EXPECT_EQ(toggled->Bytes[4], 0);
    EXPECT_EQ(toggled->Bytes[5], 0);

    auto third = Relaunched(*second);
    EXPECT_TRUE(third->Desktop.Opened.empty()) << third->Desktop.Opened[0];
    EXPECT_TRUE(third->Form.Windowed());
  }
}

// A restart while the country is typed or the boss key awaited: the options
// come back with the player's settings, and applying them keeps them.
TEST(Restart, OptionsBeingEditedComeBackWithTheStoredSettings) {
  for (uint8_t state : {GS::OptionsCountryInput, GS::OptionsKeyCapture}) {
    SCOPED_TRACE(int(state));
    TTestGame g;
    TSettings stored;
    stored.Sound = 0;
    stored.Country = TShortText::From(Cp866("ЧЕХИЯ"));
    stored.BossKey = 30;
    stored.BossCtrl = 1;
    WriteSettings(g.Form.Folder, stored);
    TRestartRecord record;
    record.Bytes = {1, state, 1, 0, 0, 0};
    ASSERT_TRUE(WriteRestartRecord(g.Form.Folder, record));
    g.Start();
    ASSERT_EQ(g.Form.GameState, state);
    EXPECT_EQ(g.Form.OptMenu->OptionsCopy, stored);
    EXPECT_TRUE(g.Eng.FindSprite(g.Form.OptMenu->Backdrop)->Shown) << "the options' frame";

    g.Eng.TapKey(28);  // Enter: editing ends
    g.RunFrames(1);
    ASSERT_EQ(g.Form.GameState, GS::Options);
    for (int i = 0; i < 7 && g.Form.OptMenu->FocusedRow != 6; ++i) {
      g.Eng.TapKey(DownKey);
      g.RunFrames(1);
    }
    g.Eng.TapKey(28);  // "ПРИМЕНИТЬ"
    g.RunFrames(1);
    EXPECT_EQ(g.Form.GameState, GS::MainMenu);
    EXPECT_EQ(ReadSettings(g.Form.Folder), stored);
  }
}

// The dialogs of a game relaunched by a change of mode lead back to the menus
// with their backdrop and banner, as in one run.
TEST(Restart, DialogsOfARelaunchedGameReturnToTheMenusWithTheirBackdrop) {
  struct DialogCase {
    uint8_t State;
    int32_t Answer;  // the key that leaves for the menus
    uint8_t Lands;
  };
  for (const DialogCase& c : {DialogCase{GS::ConfirmLeaveGame, 28, GS::MainMenu},
                              DialogCase{GS::ConfirmSubmit, 1, GS::Records},
                              DialogCase{GS::SubmitFailed, 1, GS::Records}}) {
    SCOPED_TRACE(int(c.State));
    TTestGame first;
    first.Start();
    first.Eng.TapKey(28);  // a new game
    first.RunFrames(2);
    first.Form.GameState = c.State;  // the dialog's state, as its own path leaves it
    first.Form.ToggleWindowMode();   // the maximise command

    auto second = Relaunched(first);
    ASSERT_EQ(second->Form.GameState, c.State);
    second->Eng.TapKey(c.Answer);
    second->RunFrames(1);
    ASSERT_EQ(second->Form.GameState, c.Lands);
    for (int32_t backdrop : second->Form.MenuBackdrops) EXPECT_TRUE(second->Eng.FindSprite(backdrop)->Shown);
    EXPECT_TRUE(second->Eng.FindSprite(second->Form.GreenLabel->Sprite)->Shown);
  }
}

// Relaunched into a running level (by the maximise command), the game plays
// music at once and keeps its own pointer hidden, as in play.
TEST(Restart, ALevelRelaunchedByAChangeOfModePlaysMusicWithThePointerHidden) {
  for (uint8_t state : {GS::Playing, GS::Paused, GS::LevelStart}) {
    SCOPED_TRACE(int(state));
    TTestGame first;
    first.Start();
    first.Eng.TapKey(28);
    first.RunFrames(2);
    first.Form.GameState = state;
    first.Form.ToggleWindowMode();

    auto second = Relaunched(first);
    EXPECT_NE(second->Player.Playing(), "");
    EXPECT_FALSE(second->Eng.FindSprite(second->Form.CursorSprite)->Shown);
    second->RunFrames(300);
    EXPECT_EQ(second->Form.GameState, state == GS::Paused ? GS::Paused : GS::Playing);
    EXPECT_FALSE(second->Eng.FindSprite(second->Form.CursorSprite)->Shown);
  }
}
