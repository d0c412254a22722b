// The game in a real window (under Xvfb) played with a virtual pad alone, as
// a couch player would: a pad plugged in before the start, the controls help
// page, a rescue in level 1 (the keys of the session test's rehearsed game,
// played on the pad), the pause, the leave question, the name entered
// letter by letter, the records and the way out through the promotion
// screen. A picture of each stop is kept in shots/.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>

#include "../session/replay.h"
#include "engine/cp866.h"
#include "menus/help_menu.h"
#include "menus/main_menu.h"
#include "menus/record_input_menu.h"
#include "pad_game.h"
#include "promo/share_screen.h"
#include "shell/records.h"
#include "support/shell_command.h"
#include "virtual_pad.h"

namespace fs = std::filesystem;
namespace GS = GameStates;

namespace {

class PadWindow : public ::testing::Test {
 protected:
  void Tap(SDL_GameControllerButton button, int times = 1) {
    for (int i = 0; i < times; ++i) {
      pad->Button(button, true);
      G.RunFrames(1);
      pad->Button(button, false);
      G.RunFrames(1);
    }
  }
  // The whole screen as the player sees it.
  void Shot(const std::string& name) {
    fs::create_directories(KELVARO_GUI_SHOTS);
    const fs::path png = fs::path(KELVARO_GUI_SHOTS) / (name + ".png");
    fs::remove(png);
    EXPECT_EQ(RunShell("import -window root " + ShellQuote(png.string()) + " 2>/dev/null"), 0) << name;
    EXPECT_GT(fs::exists(png) ? fs::file_size(png) : 0u, 10000u) << name;
  }
  // The keyboard's focus on the game's window, as the player's click gives
  // it: SDL reads pads only for the focused window.
  void FocusWindow() {
    const fs::path found = fs::path(KELVARO_GUI_SHOTS) / "window-id";
    fs::create_directories(KELVARO_GUI_SHOTS);
    ASSERT_EQ(RunShell("timeout 30 xdotool search --sync --pid " + std::to_string(getpid()) + " >" +
                       ShellQuote(found.string())),
              0);
    std::string window = ReadWholeFile(found);
    window = window.substr(0, window.find('\n'));
    ASSERT_FALSE(window.empty());
    RunShell("xdotool windowfocus --sync " + window + " 2>/dev/null");
    G.RunFrames(5);
  }
  // The replay's keys held on the pad: the arrows on the d-pad and the stick,
  // Enter and the jump on A.
  void Hold(const std::set<int32_t>& keys) {
    pad->Button(SDL_CONTROLLER_BUTTON_A, keys.count(28) || keys.count(200));
    pad->Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, keys.count(203));
    pad->Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, keys.count(208));
    pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, keys.count(205) ? 30000 : 0);
  }

  TPadGame G{97, true};
  std::unique_ptr<TVirtualPad> pad;
};

TEST_F(PadWindow, APadAlonePlaysALevelAndEntersARecordName) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
  pad = std::make_unique<TVirtualPad>();  // plugged in before the game starts
  ASSERT_TRUE(pad->Plugged()) << SDL_GetError();
  ASSERT_TRUE(G.Start()) << G.Eng.StartError();
  ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
  FocusWindow();
  G.RunFrames(30);
  ASSERT_EQ(G.Eng.GamepadCount(), 1u);
  ASSERT_EQ(G.State(), GS::MainMenu);
  Shot("01-main-menu");

  // Help: down to its item, A; right twice to "next page", A; B closes.
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 3);
  Tap(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(G.State(), GS::Help);
  for (int i = 0; i < 3 && G.Form.HelpMenu->FocusedButton != 2; ++i) Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(G.Form.HelpMenu->Page, 2);
  Shot("02-help-controls");
  Tap(SDL_CONTROLLER_BUTTON_B);
  ASSERT_EQ(G.State(), GS::MainMenu);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_UP, 3);
  ASSERT_EQ(G.Form.MainMenu->Selected, 1);

  // The rehearsed rescue of level 1 (seed 97), frame for frame, on the pad.
  std::string error;
  const auto replay =
      TReplay::Parse(ReadWholeFile(fs::path(KELVARO_SOURCE_DIR) / "tests/gui_session/first_rescue.replay"), error);
  ASSERT_TRUE(replay) << error;
  ASSERT_EQ(replay->Seed, 97u);
  G.RunFrames(1);  // the replays start one frame after the main menu's first
  int frame = 0;
  for (const TReplay::TSpan& span : replay->Spans) {
    Hold(std::set<int32_t>(span.Keys.begin(), span.Keys.end()));
    for (int i = 0; i < span.Frames; ++i, ++frame) {
      G.RunFrames(1);
      if (frame == 300) Shot("03-level-walking");
    }
  }
  Hold({});
  G.RunFrames(2);
  ASSERT_EQ(G.State(), GS::Playing);
  EXPECT_GE(G.Game().GetScore(), 105) << "the fish was handed over";
  Shot("04-after-the-rescue");

  Tap(SDL_CONTROLLER_BUTTON_START);
  ASSERT_EQ(G.State(), GS::Paused);
  Shot("05-paused");
  Tap(SDL_CONTROLLER_BUTTON_START);
  ASSERT_EQ(G.State(), GS::Playing);
  Tap(SDL_CONTROLLER_BUTTON_B);
  ASSERT_EQ(G.State(), GS::ConfirmLeaveGame);
  Shot("06-leave-question");
  Tap(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(G.State(), GS::RecordEntryName) << "105 beats the tenth record";

  // "ЮРА": Ю is two down from nothing, Р seventeen up, А one up.
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 2);
  Tap(SDL_CONTROLLER_BUTTON_A);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_UP, 17);
  Shot("07-name-entry-choosing");
  Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
  Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(G.Form.RecordInputMenu->PlayerName.Text(), Cp866("ЮРА"));
  ASSERT_EQ(G.State(), GS::RecordEntry);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // into the country
  Tap(SDL_CONTROLLER_BUTTON_START);      // left as it is
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // OK
  G.RunFrames(40);
  Shot("08-name-entered");
  Tap(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(G.State(), GS::ConfirmSubmit);
  Tap(SDL_CONTROLLER_BUTTON_B);
  ASSERT_EQ(G.State(), GS::Records);
  Shot("09-records");

  const auto records = ReadRecords(G.Form.Folder);
  ASSERT_TRUE(records);
  const TRecordEntry& tenth = records->Entries[9];
  EXPECT_EQ(tenth.Name.Text(), std::string("\x9E\x90\x80"));  // ЮРА in CP866
  EXPECT_GE(tenth.Score, 105);

  // Out through the quit item and the promotion screen.
  Tap(SDL_CONTROLLER_BUTTON_B);
  ASSERT_EQ(G.State(), GS::MainMenu);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);  // from the first item round to quit
  Tap(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(G.State(), GS::ConfirmQuit);
  Tap(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(G.State(), GS::ExitPromo);
  ASSERT_TRUE(G.Form.ShareScreen && G.Form.ShareScreen->Valid);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);  // the last button across the screen
  Shot("10-promotion-focus");
  const auto& buttons = G.Form.ShareScreen->Buttons;
  for (size_t i = 0; i < buttons.size() && !buttons[static_cast<size_t>(G.Form.ShareScreen->FocusedButton)].IsExit(); ++i)
    Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  ASSERT_TRUE(buttons[static_cast<size_t>(G.Form.ShareScreen->FocusedButton)].IsExit());
  ASSERT_TRUE(G.RunUntil([&] { return G.Form.ShareScreen->Countdown <= 0; }, 3000));
  G.RunFrames(2);
  Shot("11-promotion-exit-ready");
  Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(G.Eng.Running()) << "A on the exit button ends the game";
  pad.reset();
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
