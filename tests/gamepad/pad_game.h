#pragma once
// The whole game on the real SDL engine, run frame by frame in this process,
// so that a virtual pad (which only this process can see) plays it. The
// window is SDL's offscreen one unless `window` asks for a real one (under
// Xvfb). Sound goes to SDL's dummy driver; music, the desktop and the score
// server are the tests' stand-ins.
#include <functional>

#include "engine/headless_module_player.h"
#include "engine/host.h"
#include "platform/sdl_engine.h"
#include "session/game.h"
#include "shell/main_form.h"
#include "support/test_game.h"
#include "support/temp_folder.h"

class TPadGame {
 public:
  explicit TPadGame(uint32_t seed = 1, bool window = false);

  // FormCreate and the first frame; false when the engine could not start.
  bool Start();
  void RunFrames(int frames);
  // Frames until `done` holds, at most `limit`; true when it held.
  bool RunUntil(const std::function<bool()>& done, int limit = 2000);
  TGame& Game() { return *Form.Game; }
  uint8_t State() const { return Form.GameState; }

  TTempFolder Dir;
  SdlEngine Eng;
  HeadlessModulePlayer Player;
  RecordingShell Desktop;
  TScriptedHttpClient Http;
  TMainForm Form;
  TEngineHost Host;
};
