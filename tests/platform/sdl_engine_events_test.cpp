// What the SDL engine makes of SDL's events, and its sound effects.
#include <SDL.h>

#include "sdl_engine_fixture.h"

namespace {

class SdlEngineEvents : public SdlEngineTest {
 protected:
  void Key(Uint32 type, SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = WindowId();
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
  }
  void Window(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = WindowId();
    event.window.event = id;
    SDL_PushEvent(&event);
  }
  void Quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
  }
  std::vector<WindowEvent> Pump() {
    std::vector<WindowEvent> events;
    engine->PumpEvents(events);
    return events;
  }
  void NextFrame() {
    Pump();
    engine->BeginFrame();
  }
};

TEST_F(SdlEngineEvents, AKeyIsClickedInOneFrameAndHeldUntilReleased) {
  Key(SDL_KEYDOWN, SDL_SCANCODE_UP);
  NextFrame();
  EXPECT_TRUE(engine->iKeyClick(200));
  EXPECT_TRUE(engine->iKeyClick(200));  // however often it is asked
  EXPECT_TRUE(engine->iKeyDown(200));
  NextFrame();
  EXPECT_FALSE(engine->iKeyClick(200));
  EXPECT_TRUE(engine->iKeyDown(200));
  Key(SDL_KEYUP, SDL_SCANCODE_UP);
  NextFrame();
  EXPECT_FALSE(engine->iKeyDown(200));

  // Pressed and released between two frames: still a click.
  Key(SDL_KEYDOWN, SDL_SCANCODE_RCTRL);
  Key(SDL_KEYUP, SDL_SCANCODE_RCTRL);
  NextFrame();
  EXPECT_TRUE(engine->iKeyClick(157));
  EXPECT_FALSE(engine->iKeyDown(157));
  EXPECT_FALSE(engine->iKeyClick(-1));
  EXPECT_FALSE(engine->iKeyDown(256));

  // Losing the focus lets go of held keys.
  Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  NextFrame();
  EXPECT_FALSE(engine->iKeyDown(203));
}

TEST_F(SdlEngineEvents, TheLeftClickAndThePointerAreReadOverThePicture) {
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.windowID = WindowId();
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 200;
  click.button.y = 450;
  SDL_PushEvent(&click);
  NextFrame();
  EXPECT_TRUE(engine->iMouseButtonClick(0));
  EXPECT_FALSE(engine->iMouseButtonClick(1));
  EXPECT_FLOAT_EQ(engine->iMouseX(), 0.25f);
  EXPECT_FLOAT_EQ(engine->iMouseY(), 0.75f);
  NextFrame();
  EXPECT_FALSE(engine->iMouseButtonClick(0));
  engine->iMouseReset({0.5f, 0.5f});
  EXPECT_FLOAT_EQ(engine->iMouseX(), 0.5f);
  EXPECT_FLOAT_EQ(engine->iMouseY(), 0.5f);
}

TEST_F(SdlEngineEvents, EscEndsTheEngineOnlyWhileEnabled) {
  engine->iEscEnable(0);
  Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  NextFrame();
  EXPECT_TRUE(engine->Running());
  EXPECT_TRUE(engine->iKeyClick(1));  // the game still sees the key
  engine->iEscEnable(1);
  Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  NextFrame();
  EXPECT_FALSE(engine->Running());
}

TEST_F(SdlEngineEvents, WindowEventsReachTheForm) {
  Pump();  // whatever the window's opening reported
  Window(SDL_WINDOWEVENT_CLOSE);
  Quit();
  EXPECT_EQ(Pump(), std::vector<WindowEvent>{WindowEvent::Close});
  Quit();
  EXPECT_EQ(Pump(), std::vector<WindowEvent>{WindowEvent::Quit});
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  Window(SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(Pump(), std::vector<WindowEvent>{WindowEvent::Activate});
  Window(SDL_WINDOWEVENT_MINIMIZED);
  Window(SDL_WINDOWEVENT_MAXIMIZED);
  EXPECT_EQ(Pump(), (std::vector<WindowEvent>{WindowEvent::Minimise, WindowEvent::Maximise}));
  EXPECT_NE(engine->GetWindowState(), WindowState::Maximised);
  int left = 0, top = 0, width = 0, height = 0;
  ASSERT_TRUE(engine->WindowRect(left, top, width, height));
  EXPECT_GE(width, 800);
  EXPECT_GE(height, 600);
}

// The minimise the game asks for itself (Alt+Tab, the boss key) is not the
// player's minimise command; the next one the window reports is.
TEST_F(SdlEngineEvents, TheGamesOwnMinimiseIsNotReportedAsThePlayers) {
  Pump();
  engine->WindowMinimise();
  // Minimised for the game at once (the window manager follows later): the
  // sound it muted must not come back in the same frame.
  EXPECT_EQ(engine->GetWindowState(), WindowState::Minimised);
  Window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_EQ(Pump(), std::vector<WindowEvent>{});
  Window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_EQ(Pump(), std::vector<WindowEvent>{WindowEvent::Minimise});

  // A focus gain the game's own minimise overtook does not activate.
  engine->WindowMinimise();
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_EQ(Pump(), std::vector<WindowEvent>{});
  Window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_EQ(Pump(), std::vector<WindowEvent>{});
  Window(SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(Pump(), std::vector<WindowEvent>{WindowEvent::Activate});
}

// A resized window scales the picture and letterboxes it; the rectangle the
// pointer is measured against is the picture's, within the client area.
TEST_F(SdlEngineEvents, APictureInAResizedWindowIsLetterboxed) {
  SDL_Window* window = SDL_GetWindowFromID(WindowId());
  ASSERT_NE(window, nullptr);
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE, 0u) << "so the desktop offers maximise";
  int x = 0, y = 0;
  SDL_GetWindowPosition(window, &x, &y);
  struct Case {
    int W, H;
    int Left, Top, Width, Height;
  };
  for (const Case& c : {Case{1000, 600, 100, 0, 800, 600}, Case{800, 900, 0, 150, 800, 600},
                        Case{1600, 1200, 0, 0, 1600, 1200}}) {
    SDL_SetWindowSize(window, c.W, c.H);
    Pump();
    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(engine->WindowRect(left, top, width, height));
    EXPECT_EQ(left, x + c.Left) << c.W << "x" << c.H;
    EXPECT_EQ(top, y + c.Top) << c.W << "x" << c.H;
    EXPECT_EQ(width, c.Width) << c.W << "x" << c.H;
    EXPECT_EQ(height, c.Height) << c.W << "x" << c.H;
  }
}

TEST_F(SdlEngineEvents, SoundEffectsPlayOnceAtATimeFromTheirFiles) {
  ASSERT_TRUE(engine->SoundAvailable());
  files.Write("sound/Step.wav", ToneWav(2000));
  files.Write("sound/noise.wav", {'R', 'I', 'F', 'F', 0, 0});
  const int32_t step = engine->iSoundCreate("Sound\\step.WAV", 0);
  ASSERT_NE(step, 0);
  EXPECT_EQ(engine->iSoundCreate("sound\\missing.wav", 0), 0);
  EXPECT_EQ(engine->iSoundCreate("sound\\noise.wav", 0), 0);
  EXPECT_FALSE(engine->iSoundPlaying(step));
  engine->iSoundPlay(step, 0);
  EXPECT_TRUE(engine->iSoundPlaying(step));
  engine->iSoundPlayNow(step, 0);  // restarts on its own channel
  EXPECT_TRUE(engine->iSoundPlaying(step));
  engine->iSoundDestroy(step);
  EXPECT_FALSE(engine->iSoundPlaying(step));
  engine->iSoundPlayNow(step, 0);  // a released handle does nothing
}

TEST(SdlEngineElsewhere, WithoutADisplayStartFailsWithAReason) {
  // No display at all, and a display that cannot be reached (where SDL falls
  // back to an invisible driver): the engine must not pretend to show anything.
  for (const char* display : {"", ":987"}) {
    SDL_setenv("SDL_VIDEODRIVER", "", 1);
    SDL_setenv("WAYLAND_DISPLAY", "", 1);
    SDL_setenv("DISPLAY", display, 1);
    SdlEngine engine{TProgramFolder(".")};
    if (engine.Start({})) GTEST_SKIP() << "this machine draws without X: " << SDL_GetCurrentVideoDriver();
    EXPECT_FALSE(engine.StartError().empty()) << display;
    EXPECT_FALSE(engine.Running());
    // Everything still answers safely.
    EXPECT_EQ(engine.iTextureCreate("data\\loading.png"), 0);
    const int32_t sprite = engine.iSpriteCreate("data\\sprite.x", 0);
    engine.iSpriteRender(sprite, -1);
    engine.Present();
    std::vector<WindowEvent> events;
    engine.PumpEvents(events);
    EXPECT_TRUE(events.empty());
    int x = 0, y = 0, w = 0, h = 0;
    EXPECT_FALSE(engine.WindowRect(x, y, w, h));
  }
}

}  // namespace
