#pragma once
// Keyboard and pointer state as the game reads it: keys by DirectInput code,
// held or clicked (went down since the previous frame), the left click, and
// the pointer over the 800 x 600 picture.
#include <SDL_events.h>

#include <array>
#include <cstdint>

class SdlInput {
 public:
  // Takes key, button and motion events; others are ignored. Pointer
  // coordinates are the renderer's logical (800 x 600) ones.
  void Take(const SDL_Event& event);
  // Latches what arrived since the last frame: those keys and that click
  // count as clicked for the whole frame.
  void BeginFrame();
  // Focus lost: no key stays held (its release would go to another window).
  void ReleaseAll();
  void Reset();  // a fresh start: nothing held, nothing pending

  bool KeyDown(int32_t code) const { return code >= 0 && code < 256 && held_[code]; }
  bool KeyClick(int32_t code) const { return code >= 0 && code < 256 && clicked_[code]; }
  bool MouseClick(int32_t button) const { return button == 0 && mouseClicked_; }
  float MouseX() const { return mouseX_; }
  float MouseY() const { return mouseY_; }
  void SetMouse(float x, float y);  // 0..1, y down

 private:
  std::array<bool, 256> held_{};
  std::array<bool, 256> pending_{};
  std::array<bool, 256> clicked_{};
  bool mousePending_ = false, mouseClicked_ = false;
  float mouseX_ = 0.5f, mouseY_ = 0.5f;
};
