/*
 * Turns SDL's game controller events into presses and releases on one PadInput, with every opened
 * pad acting as the same pad. Take sends device arrivals and removals to Plugged and Unplugged.
 * Button and left-stick events update the matching Pad's Buttons or Stick flags, and each change
 * then calls Merge. Merge combines all pads and reports only the buttons whose combined state
 * changed. Open must come first, because Plugged ignores devices while the layer is closed.
 */
#include "platform/sdl_gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace {

// Any button without a case here maps to nothing, and Take drops its events.
std::optional<PadButton> ButtonOf(uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::Right;
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    default:
      return std::nullopt;
  }
}

// The stick's directions in the order of the d-pad's buttons.
constexpr size_t StickUp = 0, StickDown = 1, StickLeft = 2, StickRight = 3;
// Merge indexes one array both by button and by stick direction, so the stick's four slots must
// equal the d-pad's PadButton values. Reordering the enum stops the build here.
static_assert(static_cast<size_t>(PadButton::Up) == StickUp && static_cast<size_t>(PadButton::Down) == StickDown &&
              static_cast<size_t>(PadButton::Left) == StickLeft && static_cast<size_t>(PadButton::Right) == StickRight);

}  // namespace

void SdlGamepads::Open(const std::filesystem::path& database) {
  if (open_) return;
  // On failure open_ stays false, so later plugs are ignored and Close skips the quit.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;  // the keyboard still plays
  open_ = true;
  std::error_code ec;
  // The error_code overload keeps a missing or unreadable path from throwing.
  if (std::filesystem::is_regular_file(database, ec))
    SDL_GameControllerAddMappingsFromFile(database.string().c_str());  // a damaged line is skipped by SDL
}

void SdlGamepads::Close() {
  // Every controller is released before the subsystem quits. merged_ and input_ are cleared
  // directly rather than through Merge, so no release events are reported.
  for (Pad& pad : pads_) SDL_GameControllerClose(pad.Controller);
  pads_.clear();
  merged_.fill(false);
  input_.Reset();
  if (open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  open_ = false;
}

bool SdlGamepads::Take(const SDL_Event& event) {
  switch (event.type) {
    // A joystick the database knows only from the file beside the program is
    // announced as a joystick alone: both kinds of arrival are looked at.
    case SDL_JOYDEVICEADDED:
    case SDL_CONTROLLERDEVICEADDED:
      // Both arrival events can come for one device, and Plugged's lookup keeps the second from
      // opening it twice. Here `which` is a device index, not the instance id that later events
      // carry.
      Plugged(event.type == SDL_JOYDEVICEADDED ? event.jdevice.which : event.cdevice.which);
      return true;
    case SDL_JOYDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEREMOVED:
      // For removals `which` is the instance id. When both removal events come, the second finds
      // no pad and does nothing.
      Unplugged(event.type == SDL_JOYDEVICEREMOVED ? event.jdevice.which : event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Pad* pad = Find(event.cbutton.which);
      const auto button = ButtonOf(event.cbutton.button);
      if (pad != nullptr && button) {
        // A button event for an unknown pad, or for an unmapped button, is still claimed but
        // changes nothing.
        pad->Buttons[static_cast<size_t>(*button)] = event.type == SDL_CONTROLLERBUTTONDOWN;
        Merge();
      }
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      Pad* pad = Find(event.caxis.which);
      if (pad == nullptr) return true;
      const int32_t value = event.caxis.value;
      auto& stick = pad->Stick;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        // One axis drives two opposite directions. At value 20000, Right engages (20000 > 16384),
        // while Left sees -20000 and lets go.
        stick[StickLeft] = StickHeld(stick[StickLeft], -value);
        stick[StickRight] = StickHeld(stick[StickRight], value);
      } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        // Down is positive on SDL's sticks.
        stick[StickUp] = StickHeld(stick[StickUp], -value);
        stick[StickDown] = StickHeld(stick[StickDown], value);
      } else {
        // Other axes are claimed but change no state, so no merge is needed.
        return true;
      }
      Merge();
      return true;
    }
    case SDL_JOYAXISMOTION:
    case SDL_JOYBALLMOTION:
    case SDL_JOYHATMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_CONTROLLERDEVICEREMAPPED:
      return true;  // read through the controller layer's own events
    default:
      return false;
  }
}

void SdlGamepads::Plugged(int deviceIndex) {
  if (!open_ || !SDL_IsGameController(deviceIndex)) return;
  // The device index is turned into its instance id to check whether a pad already holds it, since
  // both arrival events reach here.
  if (Find(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != nullptr) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  Pad pad;
  // Pads are keyed by instance id, which later button, axis and removal events carry.
  pad.Id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  pad.Controller = controller;
  // A new pad holds nothing: it acts from the first button pressed on it.
  pads_.push_back(pad);
}

void SdlGamepads::Unplugged(SDL_JoystickID id) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& pad) { return pad.Id == id; });
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->Controller);
  pads_.erase(it);
  // Merging after the erase releases whatever only this pad was holding.
  Merge();
  input_.Unplugged();
}

// The returned pointer is valid only until pads_ next grows or shrinks.
SdlGamepads::Pad* SdlGamepads::Find(SDL_JoystickID id) {
  for (Pad& pad : pads_)
    if (pad.Id == id) return &pad;
  return nullptr;
}

void SdlGamepads::Merge() {
  std::array<bool, PadButtonCount> now{};
  for (const Pad& pad : pads_) {
    for (size_t b = 0; b < PadButtonCount; ++b) now[b] = now[b] || pad.Buttons[b];
    // Stick slots 0..3 fold into Up, Down, Left and Right, so the stick and the d-pad are the same
    // arrows. If two pads hold Up, letting go on one keeps Up pressed.
    for (size_t d = 0; d < pad.Stick.size(); ++d) now[d] = now[d] || pad.Stick[d];
  }
  for (size_t b = 0; b < PadButtonCount; ++b) {
    // Only changes of the union are reported, so a second pad pressing a button that is already
    // held sends no second press.
    if (now[b] == merged_[b]) continue;
    if (now[b])
      input_.Press(static_cast<PadButton>(b));
    else
      input_.Release(static_cast<PadButton>(b));
  }
  merged_ = now;
}
