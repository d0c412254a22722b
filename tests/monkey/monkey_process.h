#pragma once
// One run of the program, in-process: the engine, the desktop, the score
// server's replies and the main form over a program folder that outlives it,
// so a self-restart continues in a fresh one on the same files.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "engine/headless_engine.h"
#include "engine/headless_module_player.h"
#include "engine/host.h"
#include "engine/random.h"
#include "engine/shell.h"
#include "online/http_client.h"
#include "shell/main_form.h"

// Counts what the game asks of the desktop; keeps nothing, since a long run
// opens links many thousands of times.
class TMonkeyShell final : public Shell {
 public:
  void OpenFile(const std::filesystem::path&) override { ++Opens; }
  void OpenUrl(const std::string&) override { ++Opens; }
  bool Relaunch() override { return true; }
  int64_t Opens = 0;
};

// A score server that answers at random: no connection, a refusal, the
// expected version reply, or rubbish. Seeded, so a run replays.
class TMonkeyHttp final : public HttpClient {
 public:
  explicit TMonkeyHttp(uint32_t seed) : rng_(seed) {}
  std::optional<std::string> Get(const std::string& url) override;

 private:
  std::mutex lock_;  // called from the score thread
  TRandom rng_;
};

struct TMonkeyProcess {
  TMonkeyProcess(const std::filesystem::path& folder, uint32_t seed)
      : Http(seed ^ 0x9E3779B9u),
        Form(TFormServices{Eng, Player, Desktop, Http}, TProgramFolder(folder), seed),
        Host(Eng, Form) {
    Form.AttachHost(Host);
  }

  HeadlessEngine Eng;
  HeadlessModulePlayer Player;
  TMonkeyShell Desktop;
  TMonkeyHttp Http;
  TMainForm Form;
  TEngineHost Host;
};
