#pragma once
// The game pads as one pad, read as keys: each button gives the DirectInput
// code of a key by the layout of the frame, so play, menus and replays see
// only the keys they already know. Both engines keep one and feed it the
// pads' buttons going down and up.
#include <array>
#include <cstdint>

#include "engine/engine.h"

// The key a button gives in a layout, 0 for none.
int32_t PadKey(PadLayout layout, PadButton button);

class PadInput {
 public:
  void Press(PadButton button);  // went down (on the pads as one)
  void Release(PadButton button);
  void Unplugged();  // a pad went away
  // Latches what arrived since the last frame: those buttons and the unplug
  // count for the whole frame.
  void BeginFrame();
  void SetLayout(PadLayout layout);
  void Reset();  // nothing held, nothing pending

  PadLayout Layout() const { return layout_; }
  bool KeyDown(int32_t code) const { return code >= 0 && code < 256 && keyHeld_[code]; }
  bool KeyClick(int32_t code) const { return code >= 0 && code < 256 && keyClicked_[code]; }
  bool ButtonClick(PadButton button) const { return clicked_[Index(button)]; }
  bool WasUnplugged() const { return unplugged_; }

 private:
  static size_t Index(PadButton button) { return static_cast<size_t>(button); }
  void MapKeys();  // the buttons as keys in the current layout

  using Buttons = std::array<bool, PadButtonCount>;
  Buttons held_{}, pending_{}, clicked_{};
  // Held since before the layout changed: silent until let go, so that a
  // choice made with A does not become a jump in the level it starts.
  Buttons stale_{};
  bool unplugPending_ = false, unplugged_ = false;
  PadLayout layout_ = PadLayout::Menus;
  std::array<bool, 256> keyHeld_{}, keyClicked_{};
};
