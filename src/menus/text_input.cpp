#include "menus/text_input.h"

#include "engine/engine.h"
#include "menus/key_names.h"
#include "shell/records.h"

int32_t FirstClickedKey(Engine& eng) {
  for (int32_t code = 1; code <= 255; ++code)
    if (eng.iKeyClick(code)) return code;
  return 0;
}

void EditShortText(TShortText& text, int32_t key) {
  std::string chars = text.Text();
  if (IsTextKey(key) && chars.size() < TShortText::Capacity) {
    if (auto letter = KeyName(key)) text = TShortText::From(chars + *letter);
  } else if (key == Keys::Backspace && !chars.empty()) {
    chars.pop_back();
    text = TShortText::From(chars);
  }
}

bool CaretShown(double now, extended& caretTime, extended caretPeriod, bool& caretOn) {
  if (now - caretTime > caretPeriod) {
    caretTime = now;
    caretOn = !caretOn;
  }
  return caretOn;
}
