#pragma once
// The whole game on the headless engine over a given program folder, with no
// score server: what the file readers feed when the program starts.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/headless_engine.h"
#include "engine/headless_module_player.h"
#include "engine/host.h"
#include "engine/shell.h"
#include "online/http_client.h"
#include "shell/main_form.h"

class TNoScoreServer final : public HttpClient {
 public:
  std::optional<std::string> Get(const std::string&) override { return std::nullopt; }
};

struct TFuzzGame {
  explicit TFuzzGame(const std::filesystem::path& folder, uint32_t seed = 1)
      : Form(TFormServices{Eng, Player, Desktop, Http}, TProgramFolder(folder), seed), Host(Eng, Form) {
    Form.AttachHost(Host);
  }
  // FormCreate, then EngineInit and the first frame.
  void Start() {
    Form.FormCreate();
    RunFrames(1);
  }
  void RunFrames(int frames) {
    for (int i = 0; i < frames && !Form.Closed(); ++i) {
      Eng.AdvanceClock(13);
      Host.RunOnce();
    }
  }

  HeadlessEngine Eng;
  HeadlessModulePlayer Player;
  RecordingShell Desktop;
  TNoScoreServer Http;
  TMainForm Form;
  TEngineHost Host;
};
