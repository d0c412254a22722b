/*
 * Runs openbox as a window manager for the tests and answers questions about an X window from
 * outside the game. Windows are given as decimal id strings. Each query opens its own display
 * connection through TDisplay and closes it when the query returns. The four window queries first
 * install an error handler that ignores X errors, so a window that has gone yields the empty
 * answer rather than ending the test program. Start launches openbox through TChildProcess and
 * polls wmctrl until openbox manages the display; Stop and the destructor end it.
 */
#include "support/desktop_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "support/shell_command.h"

namespace {

// One connection per question: the answers must not depend on what a
// long-lived connection cached.
struct TDisplay {
  // XOpenDisplay with no name uses the DISPLAY variable; on failure Handle is null, and each query
  // checks it before use.
  TDisplay() : Handle(XOpenDisplay(nullptr)) {}
  ~TDisplay() {
    if (Handle) XCloseDisplay(Handle);
  }
  Display* Handle;
};

// Returning 0 lets Xlib carry on after the error, and the failed call's own result shows it.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

::Window AsWindow(const std::string& window) { return std::strtoul(window.c_str(), nullptr, 10); }

}  // namespace

TDesktopSession::~TDesktopSession() { Stop(); }

bool TDesktopSession::Start(const std::filesystem::path& config, const std::filesystem::path& log) {
  // openbox runs in the folder of its config file, with the test's own environment.
  if (!openbox_.Start("/usr/bin/openbox", {"--config-file", config.string()}, config.parent_path(), {}, log))
    return false;
  // A loaded machine may take seconds before the window manager answers.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < end) {
    // wmctrl -m prints the running window manager's name, and grep -qi exits with 0 once that name
    // contains openbox.
    if (RunShell("wmctrl -m 2>/dev/null | grep -qi openbox") == 0) return true;
    // The 0.2-second wait also paces the loop; it yields a value only if openbox has already
    // exited, and then start-up has failed.
    if (openbox_.WaitForExit(0.2)) return false;
  }
  return false;
}

void TDesktopSession::Stop() { openbox_.Stop(); }

std::optional<std::string> LegacyWindowTitle(const std::string& window) {
  XSetErrorHandler(IgnoreXError);
  TDisplay display;
  if (!display.Handle) return std::nullopt;
  XTextProperty property{};
  if (!XGetWMName(display.Handle, AsWindow(window), &property)) return std::nullopt;
  // The property's text is handed to XFree on every return path, including the failed conversion
  // below.
  std::unique_ptr<unsigned char, int (*)(void*)> value(property.value, XFree);
  char** list = nullptr;
  int count = 0;
  // The property is converted to a UTF-8 list, and only its first entry is used; a failed
  // conversion or an empty list gives no title.
  if (Xutf8TextPropertyToTextList(display.Handle, &property, &list, &count) != Success || count < 1)
    return std::nullopt;
  std::string title = list[0];
  XFreeStringList(list);
  return title;
}

bool WindowMinimised(const std::string& window) {
  XSetErrorHandler(IgnoreXError);
  TDisplay display;
  if (!display.Handle) return false;
  // With only_if_exists set, a missing WM_STATE atom means no window carries that property, so
  // nothing is minimised.
  const Atom wmState = XInternAtom(display.Handle, "WM_STATE", True);
  if (wmState == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display.Handle, AsWindow(window), wmState, 0, 2, False, wmState, &type, &format, &items,
                         &left, &data) != Success || data == nullptr)
    return false;
  // Xlib returns format-32 data as an array of long, whatever the long's width. The first item is
  // the state, which must be IconicState.
  const bool iconic = format == 32 && items >= 1 && reinterpret_cast<const long*>(data)[0] == IconicState;
  XFree(data);
  return iconic;
}

std::pair<int, int> WindowSize(const std::string& window) {
  XSetErrorHandler(IgnoreXError);
  TDisplay display;
  XWindowAttributes attributes{};
  // Both a missing connection and a window that cannot be read give {0, 0}.
  if (!display.Handle || !XGetWindowAttributes(display.Handle, AsWindow(window), &attributes)) return {0, 0};
  return {attributes.width, attributes.height};
}

std::optional<std::pair<int, int>> CaptionPoint(const std::string& window) {
  XSetErrorHandler(IgnoreXError);
  TDisplay display;
  if (!display.Handle) return std::nullopt;
  const Atom extents = XInternAtom(display.Handle, "_NET_FRAME_EXTENTS", True);
  XWindowAttributes attributes{};
  int x = 0, y = 0;
  ::Window child = 0;
  // The client area's origin (0, 0) is translated into root coordinates, and the caption lies
  // above that origin.
  if (extents == None || !XGetWindowAttributes(display.Handle, AsWindow(window), &attributes) ||
      !XTranslateCoordinates(display.Handle, AsWindow(window), DefaultRootWindow(display.Handle), 0, 0, &x, &y,
                             &child))
    return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display.Handle, AsWindow(window), extents, 0, 4, False, XA_CARDINAL, &type, &format,
                         &items, &left, &data) != Success || data == nullptr)
    return std::nullopt;
  // The extents are left, right, top and bottom, so the top height is item 2. Anything other than
  // four items counts as no caption.
  const long top = items == 4 ? reinterpret_cast<const long*>(data)[2] : 0;
  XFree(data);
  if (top <= 2) return std::nullopt;
  // With the client area at (100, 130), 800 pixels wide and a 30-pixel top frame, the point is
  // (366, 115): a third of the way across, halfway up the caption.
  return std::pair<int, int>{x + attributes.width / 3, y - static_cast<int>(top) / 2};
}

std::optional<bool> SystemPointerHidden() {
  TDisplay display;
  int event = 0, error = 0;
  if (!display.Handle || !XFixesQueryExtension(display.Handle, &event, &error)) return std::nullopt;
  XFixesCursorImage* image = XFixesGetCursorImage(display.Handle);
  if (!image) return std::nullopt;
  bool transparent = true;
  // Each pixel is ARGB with alpha in the top byte, and any pixel with non-zero alpha means
  // something shows. A cursor image with no pixels counts as transparent.
  for (size_t i = 0; i < static_cast<size_t>(image->width) * image->height; ++i)
    if ((image->pixels[i] >> 24) != 0) transparent = false;
  XFree(image);
  return transparent;
}
