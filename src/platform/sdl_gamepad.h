#pragma once
// Game pads through SDL's game controller layer: every pad SDL's database
// knows is opened when it is plugged in (or found at start) and closed when it
// goes, and all of them act as one pad. The database is SDL's own, then
// gamecontrollerdb.txt beside the program when there is one, then
// SDL_GAMECONTROLLERCONFIG (SDL reads it itself, and it wins over the file).
// The d-pad and the left stick are the arrows; the stick reads through a dead
// zone with hysteresis.
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <array>
#include <filesystem>
#include <vector>

#include "engine/pad_input.h"

// One stick direction: it engages past half the travel and lets go only
// under a third, so drift reads as nothing and a stick resting near the edge
// does not flicker. `towards` is the axis value in that direction (the
// opposite direction gives a negative value).
inline constexpr int32_t StickEngagesOver = 16384;
inline constexpr int32_t StickLetsGoUnder = 10923;
constexpr bool StickHeld(bool wasHeld, int32_t towards) {
  return wasHeld ? towards >= StickLetsGoUnder : towards > StickEngagesOver;
}

class SdlGamepads {
 public:
  SdlGamepads() = default;
  ~SdlGamepads() { Close(); }
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // Starts the controller layer (once) and adds the mappings of `database`
  // when that file exists. Pads already plugged in arrive as events.
  void Open(const std::filesystem::path& database);
  void Close();
  // Takes the pads' events (devices, buttons, axes); true when it was one.
  bool Take(const SDL_Event& event);

  PadInput& Input() { return input_; }
  const PadInput& Input() const { return input_; }
  size_t Count() const { return pads_.size(); }

 private:
  struct Pad {
    SDL_JoystickID Id = -1;
    SDL_GameController* Controller = nullptr;
    std::array<bool, PadButtonCount> Buttons{};  // d-pad and buttons
    std::array<bool, 4> Stick{};                  // Up, Down, Left, Right
  };

  void Plugged(int deviceIndex);
  void Unplugged(SDL_JoystickID id);
  Pad* Find(SDL_JoystickID id);
  void Merge();  // the pads as one: presses and releases of the union

  bool open_ = false;
  std::vector<Pad> pads_;
  std::array<bool, PadButtonCount> merged_{};
  PadInput input_;
};
