#pragma once
// A form timer: fires its handler every Interval milliseconds while enabled.
// The host polls the form's timers between frames, on the game thread.
#include <cstdint>
#include <functional>

class THostTimer {
 public:
  THostTimer(uint32_t intervalMs, std::function<void()> onTimer)
      : interval_(intervalMs), onTimer_(std::move(onTimer)) {}

  // Enabling a stopped timer starts a fresh interval from now; enabling one
  // that already runs changes nothing (a repeated enable must not put off
  // its firing).
  void SetEnabled(bool enabled, uint32_t nowMs) {
    if (enabled && enabled_) return;
    enabled_ = enabled;
    due_ = nowMs + interval_;
  }
  bool Enabled() const { return enabled_; }
  uint32_t Interval() const { return interval_; }

  // Fires once when the interval has passed; the handler may disable it.
  void Poll(uint32_t nowMs) {
    if (!enabled_ || static_cast<int32_t>(nowMs - due_) < 0) return;
    due_ = nowMs + interval_;
    onTimer_();
  }

 private:
  uint32_t interval_;
  std::function<void()> onTimer_;
  bool enabled_ = false;
  uint32_t due_ = 0;
};
