// In-process figures on the headless engine (Google Benchmark):
//   HeadlessStartUp       FormCreate to the end of the first frame
//   UpdateFrame           TGame::UpdateFrame alone, on a dense level 1 in play
//   WholeFrame            one frame of the host (input, HUD, UpdateFrame, present)
// The frame benchmarks also count the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "allocation_counter.h"
#include "dense_level.h"
#include "support/test_game.h"
#include "session/game.h"

namespace {

constexpr uint32_t SeedsTried = 300;

// The level's clock is held full, so the measured frames stay frames of play
// (no time-up message, no rebuild): the objects keep moving as in a level
// nobody finishes. The hero stands where the walk-out left it.
class TPlayingDenseLevel {
 public:
  TPlayingDenseLevel() : game_(std::make_unique<TTestGame>(1)) {
    contents_ = StartDenseLevel(*game_, SeedsTried);
  }
  bool Ready() const { return contents_.Seed != 0; }
  TTestGame& Game() { return *game_; }
  TGame& Session() { return *game_->Form.Game; }
  void HoldClockFull() { Session().TimeLeft = Session().TimeTotal; }
  bool StillInPlay() {
    const TGame& s = Session();
    return game_->Form.GameState == GameStates::Playing && !s.Intro && !s.TimeUp && !s.LevelDone && !s.Stopped &&
           !s.Rewinding;
  }
  void Report(benchmark::State& state, uint64_t allocations) {
    state.counters["seed"] = contents_.Seed;
    state.counters["objects"] = contents_.Total();
    state.counters["creatures"] = contents_.Creatures;
    state.counters["enemies"] = contents_.Enemies;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
  }

 private:
  std::unique_ptr<TTestGame> game_;
  TLevelContents contents_;
};

void HeadlessStartUp(benchmark::State& state) {
  for (auto _ : state) {
    // The folder's links and the objects are made outside the time; the
    // form's start and its first frame are timed.
    TTestGame game(1);
    const auto start = std::chrono::steady_clock::now();
    game.Start();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    if (game.Eng.Frames() != 1 || game.Form.GameState != GameStates::MainMenu) {
      state.SkipWithError("the first frame did not show the main menu");
      break;
    }
  }
}
BENCHMARK(HeadlessStartUp)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void UpdateFrame(benchmark::State& state) {
  TPlayingDenseLevel level;
  if (!level.Ready()) {
    state.SkipWithError("no dense level could be brought into play");
    return;
  }
  HeadlessEngine& eng = level.Game().Eng;
  TGame& session = level.Session();
  const uint64_t before = AllocationsSoFar();
  for (auto _ : state) {
    level.HoldClockFull();
    eng.AdvanceClock(13);  // animations step on the clock
    session.UpdateFrame();
    eng.ClearSoundLog();
  }
  const uint64_t allocations = AllocationsSoFar() - before;
  if (!level.StillInPlay()) state.SkipWithError("the level left play while it was measured");
  level.Report(state, allocations);
}
BENCHMARK(UpdateFrame)->Unit(benchmark::kNanosecond);

void WholeFrame(benchmark::State& state) {
  TPlayingDenseLevel level;
  if (!level.Ready()) {
    state.SkipWithError("no dense level could be brought into play");
    return;
  }
  TTestGame& game = level.Game();
  const uint64_t before = AllocationsSoFar();
  for (auto _ : state) {
    level.HoldClockFull();
    game.RunFrames(1);
    game.Eng.ClearSoundLog();
  }
  const uint64_t allocations = AllocationsSoFar() - before;
  if (!level.StillInPlay()) state.SkipWithError("the level left play while it was measured");
  level.Report(state, allocations);
}
BENCHMARK(WholeFrame)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
