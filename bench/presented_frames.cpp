/*
 * A second X connection, read by a thread that Start launches and Stop joins, stores the local and
 * server time of each damage report on the game's window. The samples sit under a mutex, so
 * Between can copy a time range while watching goes on.
 */
#include "presented_frames.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>

unsigned long GameXWindow() {
  // Scans SDL window ids downward from 256 and stops at the first that exists. It returns that
  // window's X window if SDL reports it on X11, otherwise 0 without trying lower ids.
  for (Uint32 id = 256; id > 0; --id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window == nullptr) continue;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) return info.info.x11.window;
    return 0;
  }
  return 0;
}

bool TPresentedFrames::Start(unsigned long window) {
  if (window == 0) return false;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    XCloseDisplay(display);
    return false;
  }
  samples_.reserve(1 << 16);
  stop_ = false;
  // The thread owns the display and closes it. Start must not run again while a thread is
  // joinable, since assigning to a joinable std::thread terminates.
  thread_ = std::thread([this, display, window, damageEvent] { Watch(display, window, damageEvent); });
  return true;
}

void TPresentedFrames::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void TPresentedFrames::Watch(void* opaque, unsigned long window, int damageEvent) {
  auto* display = static_cast<Display*>(opaque);
  // Non-empty reporting raises one event until the damage is subtracted, so each event marks fresh
  // drawing.
  const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
  XFlush(display);
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (!stop_) {
    // When nothing is queued, waits up to 50 ms on the socket, so stop_ is rechecked at least that
    // often.
    if (XPending(display) == 0) {
      poll(&connection, 1, 50);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != damageEvent + XDamageNotify) continue;
    const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
    {
      std::lock_guard guard(lock_);
      samples_.push_back({BenchClock::now(), static_cast<uint32_t>(notify.timestamp)});
    }
    // Taken: the next picture raises the next event.
    XDamageSubtract(display, damage, None, None);
    XFlush(display);
  }
  XDamageDestroy(display, damage);
  XCloseDisplay(display);
}

std::vector<TPresentedFrames::TSample> TPresentedFrames::Between(BenchClock::time_point from,
                                                                BenchClock::time_point to) const {
  std::lock_guard guard(lock_);
  std::vector<TSample> between;
  for (const TSample& sample : samples_)
    if (sample.Seen >= from && sample.Seen <= to) between.push_back(sample);
  return between;
}

TServerPace SummariseServerPace(const std::vector<double>& intervals, double longMs) {
  TServerPace pace;
  pace.Pace = SummariseIntervals(intervals);
  // Only intervals strictly greater than longMs count; one equal to it is not long.
  pace.Long = static_cast<size_t>(std::count_if(intervals.begin(), intervals.end(), [&](double ms) { return ms > longMs; }));
  return pace;
}
