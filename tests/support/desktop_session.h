#pragma once
// A real desktop for window tests: the openbox window manager on the test's
// X display, and what a player (or a desktop tool) can tell about a window
// from outside: its state, its legacy title, and whether the system pointer
// shows over it.
#include <filesystem>
#include <optional>
#include <string>

#include "support/child_process.h"

class TDesktopSession {
 public:
  TDesktopSession() = default;
  ~TDesktopSession();
  TDesktopSession(const TDesktopSession&) = delete;
  TDesktopSession& operator=(const TDesktopSession&) = delete;

  // Starts openbox with `config` (its rc.xml) and waits until it manages the
  // display (wmctrl answers). False when it did not come up.
  bool Start(const std::filesystem::path& config, const std::filesystem::path& log);
  void Stop();

 private:
  TChildProcess openbox_;
};

// The window's WM_NAME decoded as X clients decode it, as UTF-8; nothing when
// it has none.
std::optional<std::string> LegacyWindowTitle(const std::string& window);
// Minimised by the window manager (iconic).
bool WindowMinimised(const std::string& window);
// The window's size in pixels (its client area), {0, 0} when it is gone.
std::pair<int, int> WindowSize(const std::string& window);
// A point on the window's caption (the title bar the window manager draws),
// clear of its buttons, in screen pixels; nothing when it has none.
std::optional<std::pair<int, int>> CaptionPoint(const std::string& window);
// The system pointer's current image is fully transparent: no arrow shows.
// Nothing when the X server cannot tell (no XFixes).
std::optional<bool> SystemPointerHidden();
