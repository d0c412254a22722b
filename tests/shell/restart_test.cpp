#include <gtest/gtest.h>

#include "menus/exit_menu.h"
#include "shell/records.h"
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
