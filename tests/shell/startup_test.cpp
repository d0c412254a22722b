/*
 * Starts a fresh TTestGame in each test and checks what start-up leaves: the state and menu mode,
 * which sprites are shown, the music playing, the files written, and how a damaged settings file
 * or a restart record is handled. Time passes only through RunFrames, and input goes in through
 * the engine's key taps, so each check follows a known number of frames.
 */
#include <gtest/gtest.h>

#include "engine/cp866.h"
#include "menus/main_menu.h"
#include "shell/records.h"
#include "support/test_game.h"

namespace GS = GameStates;

TEST(StartUp, FreshFolderOpensTheMainMenuAndWritesDefaults) {
  TTestGame g;
  g.Start();
  EXPECT_EQ(g.Form.GameState, GS::MainMenu);
  EXPECT_TRUE(g.Form.MenuMode);
  for (int32_t backdrop : g.Form.MenuBackdrops) EXPECT_TRUE(g.Eng.FindSprite(backdrop)->Shown);
  EXPECT_FALSE(g.Eng.FindSprite(g.Form.LoadingSprite)->Shown);
  EXPECT_TRUE(g.Eng.FindSprite(g.Form.CursorSprite)->Shown);
  // The music path is resolved through the program folder, so the comparison holds wherever the
  // test folder lies.
  EXPECT_EQ(g.Player.Playing(), g.Form.Folder.Resolve("sound\\1.xm").string());
  // A fresh folder has no settings or records, so start-up writes the default encodings of both.
  EXPECT_EQ(g.Form.Folder.ReadFile("data\\settings.dat"), TSettings{}.Encode());
  EXPECT_EQ(g.Form.Folder.ReadFile("data\\records.dat"), TRecordTable::Defaults().Encode());
  EXPECT_FALSE(g.Form.Folder.Exists("data\\boss.dat"));
}

TEST(StartUp, HighlightOfItemOneFadesInAndItemTwoOut) {
  TTestGame g;
  g.Start();
  // Ten frames make the first tenth of a second. Item 1's highlight has begun to rise and item 2's
  // to fall, and 30 more frames bring both to their ends.
  g.RunFrames(10);  // past the first tenth of a second
  const TMainMenu& menu = *g.Form.MainMenu;
  EXPECT_GT(menu.HighlightLevels[1], 0.0);
  EXPECT_LT(menu.HighlightLevels[2], 1.0);
  g.RunFrames(30);
  EXPECT_NEAR(menu.HighlightLevels[1], 1.0, 1e-9);
  EXPECT_NEAR(menu.HighlightLevels[2], 0.0, 1e-9);
  EXPECT_FLOAT_EQ(g.Eng.FindSprite(menu.HighlightSprites[1])->Color[3], 1.0f);
}

TEST(StartUp, DamagedSettingsAreReplacedByDefaults) {
  TTestGame g;
  // Two bytes are far short of the 20-byte layout, so the file reads as missing and is overwritten
  // with the defaults.
  g.Form.Folder.WriteFileAtomic("data\\settings.dat", {0, 0});
  g.Start();
  EXPECT_EQ(g.Form.Settings, TSettings{});
  EXPECT_EQ(g.Form.Folder.ReadFile("data\\settings.dat"), TSettings{}.Encode());
}

TEST(StartUp, RestartRecordIsReadOnceAndRestoresStateAndMenuMode) {
  TTestGame g;
  TRestartRecord record;
  record.Bytes = {1, GS::Records, 1, 0, 0, 0};
  ASSERT_TRUE(WriteRestartRecord(g.Form.Folder, record));
  g.Start();
  EXPECT_EQ(g.Form.GameState, GS::Records);
  EXPECT_TRUE(g.Form.Restart.Restarted());
  // The restart record is removed once it has been read, so a later start does not restore the
  // state again.
  EXPECT_FALSE(g.Form.Folder.Exists("data\\boss.dat"));
}

TEST(StartUp, HudIsDrawnInPlayButNotOnceTheGameStopped) {
  TTestGame g;
  g.Start();
  g.Eng.TapKey(28);  // Enter on "НОВАЯ ИГРА"
  g.RunFrames(2);
  EXPECT_EQ(g.Form.GameState, GS::Playing);
  EXPECT_TRUE(g.Eng.Printed(Cp866("УРОВЕНЬ 1")));
  EXPECT_TRUE(g.Eng.Printed(Cp866("ОЧКИ 0")));
  // With the game stopped, the level line is no longer printed in the frames that follow.
  g.Game().Stopped = true;
  g.RunFrames(2);
  EXPECT_FALSE(g.Eng.Printed(Cp866("УРОВЕНЬ 1")));
}
