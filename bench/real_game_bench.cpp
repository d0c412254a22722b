// Runs the game as the player starts it, with the real window, sound and
// music, in a fresh program folder, and prints its figures as "name value"
// lines: the time from start to the first picture and to the main menu's first
// frame, and the pace of the presented frames on the menu backdrop and during
// play (level 1, then level 2), timed in-process and, as the X server took
// them, through damage on the window; and the resident memory on the menu.
// Usage:
//   kelvaro-bench startup         start-up figures only, then quit
//   kelvaro-bench menu SECONDS    and the menu's frame pace
//   kelvaro-bench play SECONDS    and, after the menu, a new game's frame pace
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "support/temp_folder.h"
#include "engine/host.h"
#include "engine/shell.h"
#include "online/http_client.h"
#include "platform/heap_settings.h"
#include "platform/openmpt_module_player.h"
#include "platform/sdl_engine.h"
#include "presented_frames.h"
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

// This process's resident memory now, in kB (0 when unknown).
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string name;
  long kb = 0;
  while (status >> name) {
    if (name == "VmRSS:") {
      status >> kb;
      return kb;
    }
    status.ignore(1 << 10, '\n');
  }
  return 0;
}

// A presented interval longer than this is a frame a player sees stall.
constexpr double LongFrameMs = 26;

void PrintServerPace(const char* stage, const TServerPace& server) {
  std::printf("%s_x_frames %zu\n", stage, server.Pace.Intervals);
  std::printf("%s_x_median_ms %.0f\n", stage, server.Pace.MedianMs);
  std::printf("%s_x_p99_ms %.0f\n", stage, server.Pace.P99Ms);
  std::printf("%s_x_worst_ms %.0f\n", stage, server.Pace.WorstMs);
  std::printf("%s_x_long %zu\n", stage, server.Long);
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

  ReturnLargeBlocksWhenFreed();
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
  TPresentedFrames presented;
  const bool watched = options->Last != TTimedGameRun::TLastStage::StartUp && presented.Start(GameXWindow());
  run.OnMenuDone([] { std::printf("menu_rss_kb %ld\n", ResidentKb()); });
  host.Run();
  presented.Stop();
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
  if (watched) {
    const auto samples =
        presented.Between(run.MenuFrames().front() + std::chrono::seconds(1), run.MenuFrames().back());
    std::vector<double> intervals;
    for (size_t i = 1; i < samples.size(); ++i)
      intervals.push_back(static_cast<double>(samples[i].ServerMs - samples[i - 1].ServerMs));
    PrintServerPace("menu", SummariseServerPace(intervals, LongFrameMs));
  }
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
  if (watched) {
    // A change of level shows the loading picture while the next level is
    // built: the wait from it to the level's first frame is the level change,
    // counted apart from the frames. That frame is the first presented after
    // the loading picture; the interval it ends is the wait, whether or not
    // the X server told the loading picture apart from the frame before it.
    // The X server may report a picture a moment before the game notes that
    // it presented it; well under a frame.
    constexpr auto SeenEarly = std::chrono::milliseconds(5);
    std::vector<BenchClock::time_point> levelShown;
    for (const auto loading : run.PlayLoading()) {
      const auto first = std::upper_bound(run.PlayFrames().begin(), run.PlayFrames().end(), loading);
      if (first != run.PlayFrames().end() && (levelShown.empty() || levelShown.back() != *first))
        levelShown.push_back(*first);
    }
    const auto samples = presented.Between(run.PlayFrames().front(), run.PlayFrames().back());
    std::vector<double> intervals;
    auto next = levelShown.begin();
    for (size_t i = 1; i < samples.size(); ++i) {
      const double ms = static_cast<double>(samples[i].ServerMs - samples[i - 1].ServerMs);
      if (next != levelShown.end() && samples[i].Seen + SeenEarly >= *next) {
        std::printf("level_change_ms %.0f\n", ms);
        ++next;
      } else {
        intervals.push_back(ms);
      }
    }
    PrintServerPace("play", SummariseServerPace(intervals, LongFrameMs));
  }
  return 0;
}
