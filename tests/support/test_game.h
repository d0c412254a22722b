#pragma once
// A whole game on the headless engine in a temporary program folder, driven
// frame by frame: the fixture most tests start from.
#include <deque>
#include <string>

#include "engine/headless_engine.h"
#include "engine/headless_module_player.h"
#include "engine/host.h"
#include "engine/shell.h"
#include "online/http_client.h"
#include "session/game.h"
#include "session/saved_session_records.h"
#include "shell/main_form.h"
#include "support/temp_folder.h"

// Answers requests from a script; an empty script means no connection.
class TScriptedHttpClient final : public HttpClient {
 public:
  std::optional<std::string> Get(const std::string& url) override {
    Requests.push_back(url);
    if (Replies.empty()) return std::nullopt;
    auto reply = Replies.front();
    Replies.pop_front();
    return reply;
  }
  std::deque<std::optional<std::string>> Replies;
  std::vector<std::string> Requests;
};

class TTestGame {
 public:
  // Prepares the folder and the form; Start() runs the form's start-up.
  explicit TTestGame(uint32_t seed = 1, bool withGameData = true)
      : Dir(withGameData), Form(TFormServices{Eng, Player, Desktop, Http}, TProgramFolder(Dir.Path()), seed),
        Host(Eng, Form) {
    Form.AttachHost(Host);
  }

  // FormCreate, then one pass of the host: EngineInit and the first frame.
  void Start() {
    Form.FormCreate();
    RunFrames(1);
  }
  // Each frame advances the clock by one frame's time (13 ms) first.
  void RunFrames(int frames, uint32_t msPerFrame = 13) {
    for (int i = 0; i < frames; ++i) {
      Eng.AdvanceClock(msPerFrame);
      Host.RunOnce();
    }
  }
  TGame& Game() { return *Form.Game; }

  HeadlessEngine Eng;
  HeadlessModulePlayer Player;
  RecordingShell Desktop;
  TScriptedHttpClient Http;
  TTempFolder Dir;
  TMainForm Form;
  TEngineHost Host;
};

// What a self-restart hands to the next process: the restart record, the
// settings and the saved game, copied from a game's program folder to another
// (the new process's). Files the old one did not write are left out.
inline void CopyRestartFiles(TTestGame& from, const TProgramFolder& to) {
  for (const char* name : {SavedFileNames::Restart, SavedFileNames::Settings, SavedSessionFiles::Game,
                           SavedSessionFiles::Hero, SavedSessionFiles::Platforms, SavedSessionFiles::Freaks,
                           SavedSessionFiles::Enemies})
    if (auto bytes = from.Form.Folder.ReadFile(name)) to.WriteFileAtomic(name, *bytes);
}
