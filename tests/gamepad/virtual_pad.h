#pragma once
// A game pad that exists only in this process: SDL's virtual joystick,
// described as a game controller with every button and axis, so SDL's
// controller layer maps it as it maps a real pad. SDL's joystick layer must
// be up (the engine starts it).
#include <SDL.h>

#include <string>

class TVirtualPad {
 public:
  // `asController` false: a plain joystick that only a mapping from the
  // database makes a pad.
  explicit TVirtualPad(bool asController = true, const char* name = "Kelvaro Test Pad");
  ~TVirtualPad() { Unplug(); }
  TVirtualPad(const TVirtualPad&) = delete;
  TVirtualPad& operator=(const TVirtualPad&) = delete;

  bool Plugged() const { return joystick_ != nullptr; }
  std::string Guid() const;  // as gamecontrollerdb.txt names it

  // Applied at the engine's next pump of events.
  void Button(SDL_GameControllerButton button, bool down);
  void Axis(SDL_GameControllerAxis axis, int16_t value);
  void Unplug();

 private:
  SDL_Joystick* joystick_ = nullptr;
};
