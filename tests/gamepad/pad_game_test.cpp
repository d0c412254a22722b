// The game played with a virtual pad alone on the real SDL engine (offscreen):
// from the main menu into a level and back, a pad pulled out mid-level, and a
// record entered letter by letter.
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/cp866.h"
#include "hero/hero.h"
#include "menus/record_input_menu.h"
#include "pad_game.h"
#include "shell/records.h"
#include "virtual_pad.h"

namespace GS = GameStates;

namespace {

class PadGame : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(G.Start()) << G.Eng.StartError(); }

  // Pressed for one frame, let go in the next.
  void Tap(SDL_GameControllerButton button, TVirtualPad& on) {
    on.Button(button, true);
    G.RunFrames(1);
    on.Button(button, false);
    G.RunFrames(1);
  }
  void Tap(SDL_GameControllerButton button) { Tap(button, *Pad); }
  void Taps(std::initializer_list<SDL_GameControllerButton> buttons) {
    for (auto b : buttons) Tap(b);
  }
  void TapTimes(SDL_GameControllerButton button, int times) {
    for (int i = 0; i < times; ++i) Tap(button);
  }
  // From the main menu into the first level, once the saucer has landed.
  void StartLevel() {
    ASSERT_EQ(G.State(), GS::MainMenu);
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(G.RunUntil([&] { return G.State() == GS::Playing && !G.Game().Intro; }));
  }

  TPadGame G{7};
  std::unique_ptr<TVirtualPad> Pad = std::make_unique<TVirtualPad>();
};

TEST_F(PadGame, FromTheMainMenuIntoALevelAJumpThePauseTheLeaveQuestionAndBack) {
  StartLevel();
  THero& hero = *G.Game().Hero;
  // The stick walks.
  const int32_t scroll = hero.ScrollPos;
  const auto x = hero.X;
  Pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  G.RunFrames(20);
  Pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  EXPECT_TRUE(hero.ScrollPos != scroll || hero.X > x) << "the hero walked right";
  // A jumps.
  G.RunUntil([&] { return !hero.Falling && !hero.Rising; });
  const auto y = hero.Y;
  Pad->Button(SDL_CONTROLLER_BUTTON_A, true);
  G.RunFrames(1);
  EXPECT_TRUE(hero.Rising);
  G.RunFrames(10);
  EXPECT_GT(hero.Y, y);
  Pad->Button(SDL_CONTROLLER_BUTTON_A, false);
  // Start pauses and resumes.
  Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(G.State(), GS::Paused);
  const auto pausedY = hero.Y;
  G.RunFrames(10);
  EXPECT_EQ(hero.Y, pausedY);
  Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(G.State(), GS::Playing);
  // B asks whether to leave; B again answers no and play goes on.
  Tap(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(G.State(), GS::ConfirmLeaveGame);
  Tap(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(G.State(), GS::Playing);
  // Back asks too; right moves to "НЕТ" and A answers it.
  Tap(SDL_CONTROLLER_BUTTON_BACK);
  ASSERT_EQ(G.State(), GS::ConfirmLeaveGame);
  Taps({SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A});
  EXPECT_EQ(G.State(), GS::Playing);
  // Left back to "ДА": the game is left for the main menu (no record at 0).
  Taps({SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_A});
  EXPECT_EQ(G.State(), GS::MainMenu);
}

TEST_F(PadGame, APadPulledOutMidLevelPausesItAndANewOneChangesNothingUntilPressed) {
  StartLevel();
  Pad.reset();
  G.RunFrames(1);
  EXPECT_EQ(G.State(), GS::Paused);
  G.RunFrames(5);
  Pad = std::make_unique<TVirtualPad>();
  G.RunFrames(30);
  EXPECT_EQ(G.State(), GS::Paused);
  Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(G.State(), GS::Playing);
  // Outside play an unplugged pad changes nothing ("ДА" is chosen at first).
  Taps({SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_A});
  ASSERT_EQ(G.State(), GS::MainMenu);
  Pad.reset();
  G.RunFrames(2);
  EXPECT_EQ(G.State(), GS::MainMenu);
}

TEST_F(PadGame, TheArcadeNameEntryStoresTheNameInCp866) {
  StartLevel();
  G.Game().SetScore(350);  // beats 300 and below: rank 8
  Taps({SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_A});
  ASSERT_EQ(G.State(), GS::RecordEntryName);
  // "ЯНА": down once from nothing is Я; up 14 times from nothing is Н.
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  Tap(SDL_CONTROLLER_BUTTON_A);
  TapTimes(SDL_CONTROLLER_BUTTON_DPAD_UP, 14);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  // The stick chooses letters too; B takes a wrong one back.
  Pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);
  G.RunFrames(1);
  Pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  G.RunFrames(1);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);  // Б
  Tap(SDL_CONTROLLER_BUTTON_B);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);  // А
  EXPECT_EQ(G.Form.RecordInputMenu->PlayerName.Text(), Cp866("ЯНА"));
  // Start ends the name; down goes to the country, which gets "Ю".
  Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(G.State(), GS::RecordEntry);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_EQ(G.State(), GS::RecordEntryCountry);
  TapTimes(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 2);
  // Down from the country's end of typing reaches OK, and A accepts.
  Taps({SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_A});
  ASSERT_EQ(G.State(), GS::ConfirmSubmit);
  Tap(SDL_CONTROLLER_BUTTON_B);  // no sending
  EXPECT_EQ(G.State(), GS::Records);

  const auto bytes = G.Form.Folder.ReadFile("data\\records.dat");
  ASSERT_TRUE(bytes && bytes->size() == TRecordTable::Size);
  // Rank 8 starts at byte 7 x 16: the length, the ten places of the name.
  const uint8_t* entry = bytes->data() + 7 * 16;
  EXPECT_EQ(entry[0], 3);
  EXPECT_EQ(entry[1], 0x9F);  // Я
  EXPECT_EQ(entry[2], 0x8D);  // Н
  EXPECT_EQ(entry[3], 0x80);  // А
  EXPECT_EQ(TRecordTable::Decode(bytes->data()).Entries[7].Score, 350);
  EXPECT_EQ(G.Form.Settings.Country.Text(), Cp866("Ю"));
}

}  // namespace
