// The frame's cost with a game pad plugged in against none: the real SDL
// engine under the display it is given, the main menu, one unpaced host pass
// a frame. The plugged pad's stick drifts inside the dead zone every frame,
// as worn sticks do, so the pad's events are read in each frame measured.
// Google Benchmark; scripts/bench reads its JSON.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "gamepad/pad_game.h"
#include "gamepad/virtual_pad.h"

namespace {

enum class TMeasured { WholeFrame, EventsAndInput };

void PadFrame(benchmark::State& state, TMeasured measured) {
  const bool withPad = state.range(0) != 0;
  // No one gives the bench's window the focus, without which SDL drops the
  // pad's events unread.
  SDL_setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
  TPadGame game(1, true);
  if (!game.Start()) {
    state.SkipWithError("the engine did not start (no display?)");
    return;
  }
  std::unique_ptr<TVirtualPad> pad;
  if (withPad) pad = std::make_unique<TVirtualPad>();
  game.RunFrames(80);  // the menu's highlight settles; the pad is opened
  if (game.Eng.GamepadCount() != (withPad ? 1u : 0u)) {
    state.SkipWithError("the virtual pad was not opened");
    return;
  }
  std::vector<WindowEvent> events;
  int16_t drift = 3000;
  for (auto _ : state) {
    if (pad) {
      pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, drift);
      drift = static_cast<int16_t>(-drift);
    }
    if (measured == TMeasured::WholeFrame) {
      game.Host.RunOnce();
    } else {
      events.clear();
      game.Eng.PumpEvents(events);
      game.Eng.BeginFrame();
      game.Form.PadFrame();
      game.Form.KeyboardDispatch();
    }
  }
  state.counters["pads"] = static_cast<double>(game.Eng.GamepadCount());
}

void WholeFrame(benchmark::State& state) { PadFrame(state, TMeasured::WholeFrame); }
void EventsAndInput(benchmark::State& state) { PadFrame(state, TMeasured::EventsAndInput); }

BENCHMARK(WholeFrame)->ArgName("pad")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(EventsAndInput)->ArgName("pad")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
