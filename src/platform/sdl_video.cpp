#include "platform/sdl_video.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "platform/sdl_field.h"
#include "platform/x11_window_title.h"

namespace {

constexpr const char* Caption = "Кельваро";

bool Set(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != 0;
}

bool Requested(const char* driver) {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked != nullptr && SDL_strcasecmp(asked, driver) == 0;
}

}  // namespace

bool SdlVideo::VideoReady() {
  if (!Set("SDL_VIDEODRIVER") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
    // Nothing to show a window on; asking SDL would only add its own complaints.
    error_ = "no display to show the window on (is DISPLAY set?)";
    return false;
  }
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    // The window's close button is the form's to judge, not a request to quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // SDL's own software renderer, straight to the window: on machines with no
    // graphics card Mesa's software OpenGL needs 0.7 s to start and draws this
    // game's frames slower. SDL_RENDER_DRIVER still picks another one.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error_ = std::string("no display: ") + SDL_GetError();
      return false;
    }
  }
  // With no display SDL quietly falls back to drivers nobody can see.
  const char* driver = SDL_GetCurrentVideoDriver();
  for (const char* unseen : {"offscreen", "dummy"}) {
    if (driver != nullptr && std::strcmp(driver, unseen) == 0 && !Requested(unseen)) {
      error_ = "no display to show the window on (is DISPLAY set?)";
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
  }
  return true;
}

bool SdlVideo::Open(const EngineStartOptions& options) {
  error_.clear();
  if (window_ != nullptr && windowed_ != options.Windowed) Close();
  if (window_ == nullptr && (!VideoReady() || !CreateWindowAndRenderer(options.Windowed))) return false;
  if (options.Minimised)
    Minimise();
  else if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0)
    SDL_RestoreWindow(window_);
  return true;
}

bool SdlVideo::CreateWindowAndRenderer(bool windowed) {
  int width = sdl_field::PictureWidth, height = sdl_field::PictureHeight;
  // Resizable in both modes, or the desktop offers no maximise.
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (!windowed) {
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
      width = desktop.w;
      height = desktop.h;
    }
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  window_ = SDL_CreateWindow(Caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (window_ == nullptr) {
    error_ = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  SetLegacyWindowTitle(window_, Caption);
  // Over full screen only the game's own pointer shows (in a window the
  // game hides the system one itself).
  if (!windowed) SDL_ShowCursor(SDL_DISABLE);
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) {
    error_ = std::string("cannot draw in the window: ") + SDL_GetError();
    Close();
    return false;
  }
  SDL_RenderSetLogicalSize(renderer_, sdl_field::PictureWidth, sdl_field::PictureHeight);
  windowed_ = windowed;
  return true;
}

void SdlVideo::Close() {
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
  ownMinimisePending_ = false;
}

void SdlVideo::Minimise() {
  if (window_ == nullptr || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) return;
  ownMinimisePending_ = true;
  ownMinimiseAt_ = SDL_GetTicks64();
  SDL_MinimizeWindow(window_);
}

bool SdlVideo::AwaitingOwnMinimise() const {
  // With no window manager the minimise never comes: after a few seconds
  // focus counts again.
  constexpr Uint64 patienceMs = 5000;
  return ownMinimisePending_ && SDL_GetTicks64() - ownMinimiseAt_ < patienceMs;
}

bool SdlVideo::TakeOwnMinimise() {
  const bool own = ownMinimisePending_;
  ownMinimisePending_ = false;
  return own;
}

void SdlVideo::Restore() {
  if (window_ != nullptr) SDL_RestoreWindow(window_);
}

WindowState SdlVideo::State() const {
  if (window_ == nullptr) return WindowState::Normal;
  // The window manager minimises a moment later; for the game the window is
  // minimised as soon as it asked (its sound must not come straight back).
  if (AwaitingOwnMinimise()) return WindowState::Minimised;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if ((flags & SDL_WINDOW_MINIMIZED) != 0) return WindowState::Minimised;
  if ((flags & SDL_WINDOW_MAXIMIZED) != 0) return WindowState::Maximised;
  return WindowState::Normal;
}

bool SdlVideo::PictureRect(int& left, int& top, int& width, int& height) const {
  if (window_ == nullptr || renderer_ == nullptr) return false;
  int x = 0, y = 0, right = 0, bottom = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_RenderLogicalToWindow(renderer_, 0, 0, &left, &top);
  SDL_RenderLogicalToWindow(renderer_, sdl_field::PictureWidth, sdl_field::PictureHeight, &right, &bottom);
  left += x;
  top += y;
  width = right + x - left;
  height = bottom + y - top;
  return width > 0 && height > 0;
}

void SdlVideo::PictureToWindow(float x, float y, int& windowX, int& windowY) const {
  windowX = static_cast<int>(std::lround(x));
  windowY = static_cast<int>(std::lround(y));
  if (renderer_ != nullptr) SDL_RenderLogicalToWindow(renderer_, x, y, &windowX, &windowY);
}
