#pragma once
// Each picture as the X server takes it: damage on the game's window, seen
// on a connection and thread of its own. The server's timestamp (ms) of each
// damage is what a player's screen got; the local time it was seen at only
// sorts it into a stage of the run.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "frame_intervals.h"

// The X window of the engine's one window (the newest SDL knows); 0 when
// there is none or it is not on X.
unsigned long GameXWindow();

class TPresentedFrames {
 public:
  struct TSample {
    BenchClock::time_point Seen;
    uint32_t ServerMs = 0;
  };

  ~TPresentedFrames() { Stop(); }
  // Starts watching the X window; false when there is no X display or it has
  // no damage extension.
  bool Start(unsigned long window);
  void Stop();
  // The pictures seen between the two times.
  std::vector<TSample> Between(BenchClock::time_point from, BenchClock::time_point to) const;

 private:
  void Watch(void* display, unsigned long window, int damageEvent);

  std::thread thread_;
  std::atomic<bool> stop_{false};
  mutable std::mutex lock_;
  std::vector<TSample> samples_;
};

// The pace of intervals between pictures, and how many exceed `longMs`.
struct TServerPace {
  TFramePace Pace;
  std::size_t Long = 0;
};
TServerPace SummariseServerPace(const std::vector<double>& intervalsMs, double longMs);
