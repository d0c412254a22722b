#include "pad_game.h"

#include <SDL.h>

namespace {
// Before the engine exists: SDL reads its drivers when it starts them.
bool ChooseDrivers(bool window) {
  if (!window) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // SDL hands on pad presses only to a window with the keyboard's focus,
    // which the offscreen window never gets. A real window is focused.
    SDL_setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
  }
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  return window;
}
}  // namespace

TPadGame::TPadGame(uint32_t seed, bool window)
    : Eng((ChooseDrivers(window), TProgramFolder(Dir.Path()))),
      Form(TFormServices{Eng, Player, Desktop, Http}, TProgramFolder(Dir.Path()), seed),
      Host(Eng, Form) {
  Form.AttachHost(Host);
}

bool TPadGame::Start() {
  Form.FormCreate();
  if (Form.EngineStartFailed) return false;
  Host.RunOnce();
  return true;
}

void TPadGame::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Host.RunOnce();
}

bool TPadGame::RunUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Host.RunOnce();
  }
  return done();
}
