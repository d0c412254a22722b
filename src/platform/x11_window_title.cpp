/*
 * Rewrites an SDL window's WM_NAME as X compound text through Xlib, but only when the window
 * belongs to X11; builds without X11 support do nothing.
 */
#include "platform/x11_window_title.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

void SetLegacyWindowTitle(SDL_Window* window, const char* utf8Title) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return;
  Display* display = info.info.x11.display;
  char* titles[] = {const_cast<char*>(utf8Title)};
  XTextProperty property{};
  // A failed conversion leaves WM_NAME as SDL set it.
  if (Xutf8TextListToTextProperty(display, titles, 1, XCompoundTextStyle, &property) != Success) return;
  XSetWMName(display, info.info.x11.window, &property);
  // The property's buffer comes from Xlib, and XFlush sends the request now rather than with the
  // next event.
  XFree(property.value);
  XFlush(display);
#else
  (void)window;
  (void)utf8Title;
#endif
}
