#pragma once
// Typing into the short texts of the options (country) and the name entry
// (name, country): one key a frame, the lowest scan code clicked wins.
#include <cstdint>

#include "engine/binary_record.h"

class Engine;
struct TShortText;

namespace Keys {
inline constexpr int32_t Escape = 1;
inline constexpr int32_t Backspace = 14;
inline constexpr int32_t Tab = 15;
inline constexpr int32_t Enter = 28;
inline constexpr int32_t Pause = 197;
}  // namespace Keys

// The lowest scan code 1..255 clicked this frame, 0 for none.
int32_t FirstClickedKey(Engine& eng);

// A letter key appends its letter while the text is shorter than its 10
// places; Backspace drops the last character. Other keys change nothing.
void EditShortText(TShortText& text, int32_t key);

// The blinking caret of the field being edited: toggles once its period has
// passed since the last toggle. True while it is drawn.
bool CaretShown(double now, extended& caretTime, extended caretPeriod, bool& caretOn);
