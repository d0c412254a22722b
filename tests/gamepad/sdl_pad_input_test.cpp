// Pads on the real SDL engine: what each control reads as, the stick's dead
// zone, several pads as one, unplugging, and the database file beside the
// program. Virtual pads on SDL's offscreen driver.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sdl_engine.h"
#include "support/temp_folder.h"
#include "virtual_pad.h"

namespace {

constexpr int32_t Esc = 1, Backspace = 14, Enter = 28, Pause = 197;
constexpr int32_t Up = 200, Left = 203, Right = 205, Down = 208;
constexpr int32_t GameKeys[] = {Esc, Backspace, Enter, Pause, Up, Left, Right, Down};

class SdlPads : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL hands on pad presses only to a window with the keyboard's focus,
    // which the offscreen window never gets.
    SDL_setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
  }
  void StartEngine() {
    engine = std::make_unique<SdlEngine>(TProgramFolder(dir.Path()));
    ASSERT_TRUE(engine->Start({})) << engine->StartError();
  }
  void Frame() {
    std::vector<WindowEvent> events;
    engine->PumpEvents(events);
    engine->BeginFrame();
  }
  // The keys among the game's that are clicked this frame.
  std::vector<int32_t> Clicked() {
    std::vector<int32_t> keys;
    for (int32_t key : GameKeys)
      if (engine->iKeyClick(key)) keys.push_back(key);
    return keys;
  }
  std::vector<int32_t> Held() {
    std::vector<int32_t> keys;
    for (int32_t key : GameKeys)
      if (engine->iKeyDown(key)) keys.push_back(key);
    return keys;
  }

  TTempFolder dir{false};
  std::unique_ptr<SdlEngine> engine;
};

using Keys = std::vector<int32_t>;

TEST_F(SdlPads, EachButtonGivesItsKeyInEachLayout) {
  StartEngine();
  TVirtualPad pad;
  ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
  Frame();
  ASSERT_EQ(engine->GamepadCount(), 1u);
  struct Case {
    SDL_GameControllerButton Button;
    PadButton Read;
    int32_t Menus, Play, Typing;  // 0: no key
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up, Up, Up, 0},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down, Down, Down, 0},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left, Left, Left, 0},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right, Right, Right, 0},
      {SDL_CONTROLLER_BUTTON_A, PadButton::A, Enter, Up, 0},
      {SDL_CONTROLLER_BUTTON_B, PadButton::B, Esc, Esc, Backspace},
      {SDL_CONTROLLER_BUTTON_START, PadButton::Start, Enter, Pause, Enter},
      {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back, Esc, Esc, Esc},
  };
  for (PadLayout layout : {PadLayout::Menus, PadLayout::Play, PadLayout::Typing}) {
    engine->iPadLayoutSet(layout);
    for (const Case& c : cases) {
      const int32_t key = layout == PadLayout::Menus ? c.Menus : layout == PadLayout::Play ? c.Play : c.Typing;
      const Keys expected = key ? Keys{key} : Keys{};
      SCOPED_TRACE("layout " + std::to_string(static_cast<int>(layout)) + ", button " + std::to_string(c.Button));
      pad.Button(c.Button, true);
      Frame();
      EXPECT_EQ(Clicked(), expected);
      EXPECT_EQ(Held(), expected);
      EXPECT_TRUE(engine->iPadClick(c.Read));
      Frame();
      EXPECT_EQ(Clicked(), Keys{}) << "a click lasts one frame";
      EXPECT_EQ(Held(), expected);
      pad.Button(c.Button, false);
      Frame();
      EXPECT_EQ(Held(), Keys{});
      EXPECT_FALSE(engine->iPadClick(c.Read));
    }
  }
  // Buttons the game has no use for read as nothing.
  engine->iPadLayoutSet(PadLayout::Menus);
  for (auto other : {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_GUIDE,
                     SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSTICK}) {
    pad.Button(other, true);
    Frame();
    EXPECT_EQ(Clicked(), Keys{}) << other;
    pad.Button(other, false);
  }
}

TEST_F(SdlPads, TheLeftStickIsTheArrowsThroughADeadZoneWithHysteresis) {
  StartEngine();
  TVirtualPad pad;
  Frame();
  struct Step {
    SDL_GameControllerAxis Axis;
    int16_t Value;
    Keys Held;
  } steps[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, 6000, {}},          // drift
      {SDL_CONTROLLER_AXIS_LEFTX, 16000, {}},         // under half the travel
      {SDL_CONTROLLER_AXIS_LEFTX, 17000, {Right}},    // past it
      {SDL_CONTROLLER_AXIS_LEFTX, 12000, {Right}},    // eased back, still held
      {SDL_CONTROLLER_AXIS_LEFTX, 10000, {}},         // under a third: let go
      {SDL_CONTROLLER_AXIS_LEFTX, 15000, {}},         // not yet again
      {SDL_CONTROLLER_AXIS_LEFTX, -32768, {Left}},
      {SDL_CONTROLLER_AXIS_LEFTY, -32768, {Up, Left}},  // up is negative on the stick
      {SDL_CONTROLLER_AXIS_LEFTX, 0, {Up}},
      {SDL_CONTROLLER_AXIS_LEFTY, 32767, {Down}},
      {SDL_CONTROLLER_AXIS_LEFTY, 0, {}},
      {SDL_CONTROLLER_AXIS_RIGHTX, 32767, {}},        // the right stick is not read
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, {}},
  };
  for (const Step& s : steps) {
    pad.Axis(s.Axis, s.Value);
    Frame();
    EXPECT_EQ(Held(), s.Held) << "axis " << s.Axis << " at " << s.Value;
  }
  // The d-pad and the stick together are one arrow: letting go of one keeps it held.
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  Frame();
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  Frame();
  EXPECT_EQ(Held(), Keys{Left});
  EXPECT_EQ(Clicked(), Keys{});
}

TEST_F(SdlPads, SeveralPadsActAsOne) {
  StartEngine();
  TVirtualPad first, second(true, "Kelvaro Test Pad 2");
  Frame();
  ASSERT_EQ(engine->GamepadCount(), 2u);
  first.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  Frame();
  EXPECT_EQ(Clicked(), Keys{Left});
  second.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  second.Button(SDL_CONTROLLER_BUTTON_A, true);
  Frame();
  EXPECT_EQ(Clicked(), Keys{Enter}) << "Left is already down on the pads as one";
  first.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  Frame();
  EXPECT_EQ(Held(), (Keys{Enter, Left}));
  second.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  second.Button(SDL_CONTROLLER_BUTTON_A, false);
  Frame();
  EXPECT_EQ(Held(), Keys{});
}

TEST_F(SdlPads, UnpluggingLetsGoOfItsButtonsAndIsSeenForOneFrame) {
  StartEngine();
  auto pad = std::make_unique<TVirtualPad>();
  Frame();
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  Frame();
  ASSERT_EQ(Held(), Keys{Right});
  EXPECT_FALSE(engine->iPadUnplugged());
  pad.reset();
  Frame();
  EXPECT_TRUE(engine->iPadUnplugged());
  EXPECT_EQ(Held(), Keys{});
  EXPECT_EQ(engine->GamepadCount(), 0u);
  Frame();
  EXPECT_FALSE(engine->iPadUnplugged());
  // Plugged in again, it reads nothing until a button is pressed on it.
  TVirtualPad again;
  Frame();
  EXPECT_EQ(engine->GamepadCount(), 1u);
  EXPECT_EQ(Clicked(), Keys{});
  EXPECT_FALSE(engine->iPadUnplugged());
  again.Button(SDL_CONTROLLER_BUTTON_A, true);
  Frame();
  EXPECT_EQ(Clicked(), Keys{Enter});
}

TEST_F(SdlPads, AButtonHeldAcrossAChangeOfLayoutIsSilentUntilLetGo) {
  StartEngine();
  TVirtualPad pad;
  Frame();
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  Frame();
  ASSERT_EQ(Clicked(), Keys{Enter});
  // The choice started a level: in the next frame A, still held, must not jump.
  Frame();
  engine->iPadLayoutSet(PadLayout::Play);
  EXPECT_EQ(Held(), Keys{});
  Frame();
  EXPECT_EQ(Held(), Keys{});
  pad.Button(SDL_CONTROLLER_BUTTON_A, false);
  Frame();
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  Frame();
  EXPECT_EQ(Clicked(), Keys{Up});
  EXPECT_EQ(Held(), Keys{Up});
}

TEST_F(SdlPads, AJoystickKnownOnlyFromTheDatabaseBesideTheProgramIsAPad) {
  // SDL's joystick layer first, to learn the plain joystick's identity.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
  auto stick = std::make_unique<TVirtualPad>(false, "Kelvaro Plain Stick");
  ASSERT_TRUE(stick->Plugged()) << SDL_GetError();
  const std::string guid = stick->Guid();
  stick.reset();
  {
    StartEngine();
    TVirtualPad unknown(false, "Kelvaro Plain Stick");
    Frame();
    EXPECT_EQ(engine->GamepadCount(), 0u) << "without the file SDL knows no mapping for it";
    unknown.Unplug();
    Frame();
    engine.reset();
  }
  {
    std::ofstream db(dir.Path() / "gamecontrollerdb.txt");
    db << "# test pads\nnot a mapping line\n"
       << guid << ",Kelvaro Plain Stick,a:b3,b:b2,start:b7,back:b6,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,"
       << "leftx:a0,lefty:a1,platform:Linux,\n";
  }
  StartEngine();
  TVirtualPad known(false, "Kelvaro Plain Stick");
  Frame();
  ASSERT_EQ(engine->GamepadCount(), 1u);
  known.Button(static_cast<SDL_GameControllerButton>(3), true);  // its button 3 is A by the file
  Frame();
  EXPECT_EQ(Clicked(), Keys{Enter});
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
