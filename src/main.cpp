// Kelvaro: the program entry. Builds the real platform, runs the main form's
// frame loop and, when the form asked for it, starts the program again.
#include <cstdio>

#include "engine/host.h"
#include "platform/curl_http_client.h"
#include "platform/heap_settings.h"
#include "platform/openmpt_module_player.h"
#include "platform/posix_shell.h"
#include "platform/program_location.h"
#include "platform/sdl_engine.h"
#include "platform/start_seed.h"
#include "shell/main_form.h"

int main() {
  ReturnLargeBlocksWhenFreed();
  CurlGlobal curl;
  TProgramFolder folder = LocateProgramFolder();
  SdlEngine engine(folder);
  engine.KeepFullSizePictures(FullSizePicturesAsked());
  OpenMptModulePlayer player;
  PosixShell desktop;
  CurlHttpClient http;
  const uint32_t seed = StartSeed();

  bool relaunch = false;
  {
    TMainForm form(TFormServices{engine, player, desktop, http}, folder, seed);
    TEngineHost host(engine, form);
    form.AttachHost(host);
    form.FormCreate();
    if (form.EngineStartFailed) {
      std::fprintf(stderr, "kelvaro: no display to show the game on (is DISPLAY set?)\n");
      return 1;
    }
    host.Run();
    relaunch = form.RelaunchRequested;
  }
  engine.Shutdown();
  if (relaunch && !desktop.Relaunch()) return 1;
  // A companion program beside the game runs once the game has closed.
  desktop.OpenFile(folder.Resolve("fscommand/wgame.exe"));
  return 0;
}
