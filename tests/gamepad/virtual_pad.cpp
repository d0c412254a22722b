/*
 * Attaches an SDL virtual joystick at construction and opens it, keeping the handle in
 * `joystick_`. Button and Axis set its inputs through that handle. Unplug closes the handle and
 * then detaches the device. While the handle is null, because attaching or opening failed or the
 * pad was unplugged, every method does nothing.
 */
#include "virtual_pad.h"

TVirtualPad::TVirtualPad(bool asController, const char* name) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = asController ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
  // Buttons and axes numbered as SDL's controller buttons and axes.
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.vendor_id = 0x1209;  // pid.codes, for test devices
  desc.product_id = asController ? 0x4B01 : 0x4B02;
  if (asController) {
    // One bit per controller button, indices 0 to MAX-1. A plain joystick gets no masks.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  }
  desc.name = name;
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  // On failure `joystick_` stays null, so Plugged reports false.
  if (device >= 0) joystick_ = SDL_JoystickOpen(device);
}

std::string TVirtualPad::Guid() const {
  // Stays empty when unplugged, so Guid returns "".
  char text[64] = {};
  if (joystick_ != nullptr) SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick_), text, sizeof text);
  return text;
}

void TVirtualPad::Button(SDL_GameControllerButton button, bool down) {
  if (joystick_ != nullptr) SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void TVirtualPad::Axis(SDL_GameControllerAxis axis, int16_t value) {
  if (joystick_ != nullptr) SDL_JoystickSetVirtualAxis(joystick_, axis, value);
}

void TVirtualPad::Unplug() {
  if (joystick_ == nullptr) return;
  // The device index may have moved since other pads came and went.
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
  // The instance ID is read before this close, while the handle is still open.
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) {
      SDL_JoystickDetachVirtual(i);
      return;
    }
}
