/*
 * Turns pad buttons into key codes by the current layout and keeps each button's state. Press and
 * Release set held and pending; BeginFrame moves pending into clicked for one frame; SetLayout
 * marks buttons still held from before as stale. Every change calls MapKeys, which rebuilds the
 * key arrays from the non-stale buttons.
 */
#include "engine/pad_input.h"

namespace {
constexpr int32_t Esc = 1, Backspace = 14, Enter = 28, Pause = 197;
constexpr int32_t Up = 200, Left = 203, Right = 205, Down = 208;

// Rows in PadButton order: Up, Down, Left, Right, A, B, Start, Back.
using LayoutKeys = std::array<int32_t, PadButtonCount>;
constexpr LayoutKeys MenuKeys = {Up, Down, Left, Right, Enter, Esc, Enter, Esc};
constexpr LayoutKeys PlayKeys = {Up, Down, Left, Right, Up, Esc, Pause, Esc};
// While typing, the arrows and A choose letters (read by button, not as keys).
constexpr LayoutKeys TypingKeys = {0, 0, 0, 0, 0, Backspace, Enter, Esc};
}  // namespace

int32_t PadKey(PadLayout layout, PadButton button) {
  const size_t at = static_cast<size_t>(button);
  if (at >= PadButtonCount) return 0;
  switch (layout) {
    case PadLayout::Menus:
      return MenuKeys[at];
    case PadLayout::Play:
      return PlayKeys[at];
    case PadLayout::Typing:
      return TypingKeys[at];
  }
  // A layout outside the three cases gives no key.
  return 0;
}

void PadInput::Press(PadButton button) {
  held_[Index(button)] = true;
  pending_[Index(button)] = true;
  stale_[Index(button)] = false;
  MapKeys();
}

void PadInput::Release(PadButton button) {
  held_[Index(button)] = false;
  stale_[Index(button)] = false;
  MapKeys();
}

void PadInput::Unplugged() { unplugPending_ = true; }

void PadInput::BeginFrame() {
  clicked_ = pending_;
  pending_.fill(false);
  unplugged_ = unplugPending_;
  unplugPending_ = false;
  MapKeys();
}

void PadInput::SetLayout(PadLayout layout) {
  if (layout == layout_) return;
  // A button counts as stale only if it is held but was neither clicked this frame nor pressed
  // since. So A held from a menu choice into Play gives no Up until let go.
  for (size_t b = 0; b < PadButtonCount; ++b) stale_[b] = held_[b] && !clicked_[b] && !pending_[b];
  layout_ = layout;
  MapKeys();
}

void PadInput::Reset() {
  held_.fill(false);
  pending_.fill(false);
  clicked_.fill(false);
  stale_.fill(false);
  unplugPending_ = unplugged_ = false;
  MapKeys();
}

void PadInput::MapKeys() {
  keyHeld_.fill(false);
  keyClicked_.fill(false);
  for (size_t b = 0; b < PadButtonCount; ++b) {
    const int32_t code = PadKey(layout_, static_cast<PadButton>(b));
    if (code == 0 || stale_[b]) continue;
    // Buttons sharing a key are OR-ed; in Menus, A and Start both give Enter.
    keyHeld_[code] = keyHeld_[code] || held_[b];
    keyClicked_[code] = keyClicked_[code] || clicked_[b];
  }
}
