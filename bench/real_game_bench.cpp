// Runs the game as the player starts it, with the real window, sound and
// music, in a fresh program folder, and prints its figures as "name value"
// lines: the time from start to the first picture and to the main menu's first
// frame, and the pace of the presented frames on the menu backdrop and during
// play of level 1. Usage:
//   kelvaro-bench startup         start-up figures only, then quit
//   kelvaro-bench menu SECONDS    and the menu's frame pace
//   kelvaro-bench play SECONDS    and, after the menu, a new game's frame pace
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "support/temp_folder.h"
#include "engine/host.h"
#include "engine/shell.h"
#include "online/http_client.h"
#include "platform/openmpt_module_player.h"
#include "platform/sdl_engine.h"
#include "shell/main_form.h"
#include "timed_game_run.h"

namespace {

class NoNetwork final : public HttpClient {
 public:
  std::optional<std::string> Get(const std::string&) override { return std::nullopt; }
};

struct TOptions {
  TTimedGameRun::TLastStage Last = TTimedGameRun::TLastStage::StartUp;
  double Seconds = 0;
};

std::optional<TOptions> ParseOptions(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  const std::string_view mode = argv[1];
  TOptions options;
  if (mode == "startup" && argc == 2) return options;
  if ((mode != "menu" && mode != "play") || argc != 3) return std::nullopt;
  options.Last = mode == "menu" ? TTimedGameRun::TLastStage::Menu : TTimedGameRun::TLastStage::Play;
  try {
    options.Seconds = std::stod(argv[2]);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (!(options.Seconds >= 2 && options.Seconds <= 600)) return std::nullopt;
  return options;
}

void PrintPace(const char* stage, const TFramePace& pace) {
  std::printf("%s_frames %zu\n", stage, pace.Intervals);
  std::printf("%s_median_ms %.2f\n", stage, pace.MedianMs);
  std::printf("%s_p99_ms %.2f\n", stage, pace.P99Ms);
  std::printf("%s_worst_ms %.2f\n", stage, pace.WorstMs);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<TOptions> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: kelvaro-bench startup | menu SECONDS | play SECONDS (SECONDS 2..600)\n");
    return 2;
  }
  const auto stageLength =
      std::chrono::duration_cast<BenchClock::duration>(std::chrono::duration<double>(options->Seconds));

  // The links stand in for the data the installed game finds beside itself;
  // making them is not part of the game's start, so the clock starts after.
  std::optional<TTempFolder> bench;
  try {
    bench.emplace();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kelvaro-bench: cannot prepare a program folder: %s\n", e.what());
    return 1;
  }

  const auto start = BenchClock::now();
  TProgramFolder folder(bench->Path());
  SdlEngine engine(folder);
  OpenMptModulePlayer player;
  RecordingShell desktop;
  NoNetwork http;
  TMainForm form(TFormServices{engine, player, desktop, http}, folder, 1);
  TTimedGameRun run(form, options->Last, stageLength);
  TEngineHost host(engine, run);
  form.AttachHost(host);
  engine.SetPresentListener([&run] { run.Presented(); });

  form.FormCreate();
  if (form.EngineStartFailed) {
    std::fprintf(stderr, "kelvaro-bench: %s\n", engine.StartError().c_str());
    return 1;
  }
  host.Run();
  engine.Shutdown();

  if (!run.FirstPicture() || run.MenuFrames().empty()) {
    std::fprintf(stderr, "kelvaro-bench: the main menu was never drawn\n");
    return 1;
  }
  std::printf("first_picture_s %.3f\n", Milliseconds(*run.FirstPicture() - start) / 1000);
  std::printf("menu_first_frame_s %.3f\n", Milliseconds(run.MenuFrames().front() - start) / 1000);
  if (options->Last == TTimedGameRun::TLastStage::StartUp) return 0;

  // The first second of the menu warms up (the music starts, caches fill).
  const TFramePace menu = SummarisePace(run.MenuFrames(), std::chrono::seconds(1));
  if (menu.Intervals == 0) {
    std::fprintf(stderr, "kelvaro-bench: too few menu frames were drawn (%zu)\n", run.MenuFrames().size());
    return 1;
  }
  PrintPace("menu", menu);
  if (options->Last == TTimedGameRun::TLastStage::Menu) return 0;

  // Play is timed from its first frame: the UFO's descent and its flames
  // come first and belong to what the player sees.
  const TFramePace play = SummarisePace(run.PlayFrames(), BenchClock::duration::zero());
  const auto levelStart = run.LevelStart();
  if (play.Intervals == 0 || !levelStart) {
    std::fprintf(stderr, "kelvaro-bench: the game did not start (%zu frames of play)\n", run.PlayFrames().size());
    return 1;
  }
  std::printf("level_start_ms %.1f\n", Milliseconds(*levelStart));
  PrintPace("play", play);
  return 0;
}
