#pragma once
// Typing into the short texts of the options (country) and the name entry
// (name, country): one key a frame, the lowest scan code clicked wins.
#include <cstdint>
#include <string>

#include "engine/binary_record.h"
#include "shell/records.h"

class Engine;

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

// The letters the keys type (the three letter rows), in alphabetical order.
const std::string& TypedLetters();

// A game pad types arcade-style: up and down cycle the letter at the cursor
// (the text's last character, put there by the pad) through exactly the
// letters the keys type, and right or A keeps it and moves on. B and Start
// reach the text as the keys Backspace and Enter.
class TPadLetters {
 public:
  // One frame of the pad on the edited text; true when it changed a letter.
  bool Type(Engine& eng, TShortText& text);
  // The letter at the cursor stays: the next up or down starts a new one.
  // Every key typed into the field keeps it so.
  void Keep() { choosing_ = nullptr; }
  // Whether the last letter of the text is the one the pad is choosing.
  bool Choosing(const TShortText& text) const { return choosing_ == &text && text == chosen_; }

 private:
  const TShortText* choosing_ = nullptr;
  TShortText chosen_;  // the text as the pad left it
};

// The edited field as drawn: the text with the caret after it while the
// caret is on, or, while the pad chooses its last letter, that letter
// blinking in the caret's place.
std::string EditedField(const TShortText& text, bool caretOn, bool choosingLast);
