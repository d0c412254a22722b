#pragma once
// The window and its renderer: "Кельваро", an 800 x 600 client area that the
// player may resize (so the window manager offers maximise, which the game
// turns into its change of mode), or full screen at the desktop's size. Either
// way the 800 x 600 picture is scaled and letterboxed (the renderer's logical
// size). The system pointer never shows over full screen: the game draws its
// own. Frames are not tied to the display's refresh: the host paces them.
// Drawing is SDL's software renderer unless SDL_RENDER_DRIVER names another.
#include <SDL_render.h>
#include <SDL_video.h>

#include <string>

#include "engine/engine.h"

class SdlVideo {
 public:
  ~SdlVideo() { Close(); }

  // Opens (or reopens, when the mode changed) the window. False with the
  // reason in Error() when nothing can be shown.
  bool Open(const EngineStartOptions& options);
  void Close();
  bool IsOpen() const { return window_ != nullptr; }
  const std::string& Error() const { return error_; }

  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  Uint32 WindowId() const { return window_ != nullptr ? SDL_GetWindowID(window_) : 0; }

  // The game's own minimise (Alt+Tab, the boss key, a link opened).
  void Minimise();
  // True once for the minimise the window reports after Minimise asked for
  // it: that one is the game's, not the player's.
  bool TakeOwnMinimise();
  // The game asked for a minimise moments ago and the window has not
  // reported it yet: a focus gain now is a stale one (the window manager
  // focusing the window it just mapped), not the player bringing it back.
  bool AwaitingOwnMinimise() const;
  void Restore();
  WindowState State() const;
  // Where the picture lies on the screen: the client area without the
  // letterbox bars, in screen pixels.
  bool PictureRect(int& left, int& top, int& width, int& height) const;
  // A point of the 800 x 600 picture in window coordinates (letterbox aware).
  void PictureToWindow(float x, float y, int& windowX, int& windowY) const;

 private:
  bool VideoReady();
  bool CreateWindowAndRenderer(bool windowed);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool windowed_ = true;
  bool ownMinimisePending_ = false;
  Uint64 ownMinimiseAt_ = 0;
  std::string error_;
};
