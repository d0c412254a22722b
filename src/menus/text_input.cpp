/*
 * Provides the text entry shared by the name and country fields. FirstClickedKey and EditShortText
 * take one key per frame. TPadLetters lets a game pad step through TypedLetters, and CaretShown
 * with EditedField make the caret, or the letter being chosen, blink.
 */
#include "menus/text_input.h"

#include <algorithm>

#include "engine/engine.h"
#include "menus/key_names.h"

int32_t FirstClickedKey(Engine& eng) {
  // The lowest clicked code wins, so only one key counts per frame.
  for (int32_t code = 1; code <= 255; ++code)
    if (eng.iKeyClick(code)) return code;
  return 0;
}

void EditShortText(TShortText& text, int32_t key) {
  std::string chars = text.Text();
  // A full field or a key without a name types nothing. Keys other than text keys and Backspace
  // are ignored.
  if (IsTextKey(key) && chars.size() < TShortText::Capacity) {
    if (auto letter = KeyName(key)) text = TShortText::From(chars + *letter);
  } else if (key == Keys::Backspace && !chars.empty()) {
    chars.pop_back();
    text = TShortText::From(chars);
  }
}

bool CaretShown(double now, extended& caretTime, extended caretPeriod, bool& caretOn) {
  // For example, with a period of 0.5 and the last toggle at 10.0, the caret flips at 10.6 and the
  // time becomes 10.6.
  if (now - caretTime > caretPeriod) {
    caretTime = now;
    caretOn = !caretOn;
  }
  return caretOn;
}

const std::string& TypedLetters() {
  static const std::string letters = [] {
    std::string all;
    for (int32_t code = 1; code <= 255; ++code)
      if (IsTextKey(code))
        if (auto letter = KeyName(code)) all += *letter;
    // CP866 keeps А..Я in alphabetical order.
    std::sort(all.begin(), all.end(), [](char a, char b) { return static_cast<uint8_t>(a) < static_cast<uint8_t>(b); });
    return all;
  }();
  return letters;
}

bool TPadLetters::Type(Engine& eng, TShortText& text) {
  if (eng.iPadClick(PadButton::Right) || eng.iPadClick(PadButton::A)) {
    Keep();
    return false;
  }
  const bool up = eng.iPadClick(PadButton::Up), down = eng.iPadClick(PadButton::Down);
  // When both or neither of Up and Down are clicked, nothing changes.
  if (up == down) return false;
  const std::string& letters = TypedLetters();
  std::string chars = text.Text();
  if (Choosing(text) && !chars.empty()) {
    size_t at = letters.find(chars.back());
    // Up steps forward and Down steps back, both wrapping. A last letter that is not in the list
    // becomes the first letter.
    at = at == std::string::npos ? 0 : (at + (up ? 1 : letters.size() - 1)) % letters.size();
    chars.back() = letters[at];
  } else if (chars.size() < TShortText::Capacity) {
    chars += up ? letters.front() : letters.back();
  } else {
    return false;  // a full field takes no letter from the keys either
  }
  text = TShortText::From(chars);
  choosing_ = &text;
  chosen_ = text;
  return true;
}

std::string EditedField(const TShortText& text, bool caretOn, bool choosingLast) {
  std::string shown = text.Text();
  if (!choosingLast) return caretOn ? shown + "I" : shown;
  // While choosing, the last letter itself blinks: "ANN" with the caret off shows "AN".
  if (!caretOn && !shown.empty()) shown.pop_back();
  return shown;
}
