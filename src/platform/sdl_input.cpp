/*
 * Gathers SDL keyboard and mouse events between frames. Take records keys by DirectInput code into
 * held_ and pending_, and a left press into mousePending_. BeginFrame then moves these into the
 * clicked state that the click queries read until the next BeginFrame.
 */
#include "platform/sdl_input.h"

#include <algorithm>

#include "platform/sdl_field.h"
#include "platform/sdl_scancodes.h"

void SdlInput::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const int32_t code = DirectInputCode(event.key.keysym.scancode);
      if (code == 0) return;
      // A press and a release within one frame still count as a click, because the release leaves
      // pending_ set.
      if (event.type == SDL_KEYUP) {
        held_[code] = false;
      } else if (event.key.repeat == 0) {
        held_[code] = true;
        pending_[code] = true;
      }
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) mousePending_ = true;
      // A press also moves the pointer to where it happened.
      [[fallthrough]];
    case SDL_MOUSEBUTTONUP:
      SetMouse(static_cast<float>(event.button.x) / sdl_field::PictureWidth,
               static_cast<float>(event.button.y) / sdl_field::PictureHeight);
      return;
    case SDL_MOUSEMOTION:
      SetMouse(static_cast<float>(event.motion.x) / sdl_field::PictureWidth,
               static_cast<float>(event.motion.y) / sdl_field::PictureHeight);
      return;
    default:
      return;
  }
}

void SdlInput::BeginFrame() {
  clicked_ = pending_;
  pending_.fill(false);
  mouseClicked_ = mousePending_;
  mousePending_ = false;
}

void SdlInput::ReleaseAll() { held_.fill(false); }

void SdlInput::Reset() {
  held_.fill(false);
  pending_.fill(false);
  clicked_.fill(false);
  mousePending_ = mouseClicked_ = false;
}

void SdlInput::SetMouse(float x, float y) {
  // In the letterbox bars the renderer reports points beyond the picture.
  mouseX_ = std::clamp(x, 0.0f, 1.0f);
  mouseY_ = std::clamp(y, 0.0f, 1.0f);
}
