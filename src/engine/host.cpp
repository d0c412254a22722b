#include "engine/host.h"

#include <chrono>
#include <thread>

bool TEngineHost::StartEngine(const EngineStartOptions& options) {
  if (!engine_.Start(options)) return false;
  started_ = true;
  initPending_ = true;
  return true;
}

bool TEngineHost::ShowMinimised(bool windowed) {
  EngineStartOptions options;
  options.Windowed = windowed;
  options.Minimised = true;
  started_ = false;
  return engine_.Start(options);
}

void TEngineHost::RunOnce() {
  events_.clear();
  engine_.PumpEvents(events_);
  for (WindowEvent event : events_) form_.OnWindowEvent(event);
  form_.PollTimers(engine_.TickCount());
  if (!started_ || form_.Closed()) return;
  if (!engine_.Running()) {
    started_ = false;
    form_.EngineExit();
    return;
  }
  engine_.BeginFrame();
  if (initPending_) {
    initPending_ = false;
    form_.EngineInit();
  }
  form_.EngineRun();
  engine_.Present();
}

void TEngineHost::Run() {
  using Clock = std::chrono::steady_clock;
  constexpr auto period = std::chrono::nanoseconds(1'000'000'000 / FramesPerSecond);
  // Behind schedule, frames run back to back, but never more than a few: after
  // a long stall the schedule restarts from now instead of bursting.
  constexpr int maxBehind = 4;
  auto next = Clock::now();
  while (!form_.Closed()) {
    RunOnce();
    next += period;
    auto now = Clock::now();
    if (now > next + period * maxBehind) next = now;
    // Sleep most of the wait, then yield the last stretch for a steady pace.
    while (true) {
      now = Clock::now();
      if (now >= next) break;
      auto left = next - now;
      if (left > std::chrono::microseconds(2000))
        std::this_thread::sleep_for(left - std::chrono::microseconds(1500));
      else
        std::this_thread::yield();
    }
  }
}
