// The options screen's keys, pointer and clicks.
#include "menus/key_names.h"
#include "menus/menu_feedback.h"
#include "menus/options_menu.h"
#include "menus/pointer_box.h"
#include "menus/text_input.h"
#include "shell/main_form.h"

namespace GS = GameStates;

// Only rows 1 to 3 hold two-way choices, so Left, Right or Enter on the country, boss key, apply
// or cancel rows flips nothing here.
void TOptMenu::FlipRow() {
  switch (FocusedRow) {
    case 1:
      OptionsCopy.WindowMode = OptionsCopy.WindowMode ? 0 : 1;
      // ModeChanged flips along with the mode, so toggling the display mode twice leaves it false
      // and apply restarts nothing.
      ModeChanged = !ModeChanged;
      break;
    case 2:
      OptionsCopy.Sound = OptionsCopy.Sound ? 0 : 1;
      break;
    case 3:
      OptionsCopy.Music = OptionsCopy.Music ? 0 : 1;
      break;
    default:
      break;
  }
}

void TOptMenu::HandleKeys() {
  Engine& eng = Form.Eng;
  // Each key that leaves the screen ends the screen's keys for this frame.
  if (eng.iKeyClick(Keys::Escape)) {
    CancelOptions();
    return;
  }
  if (eng.iKeyClick(JumpKey)) MoveFocus(true);
  if (eng.iKeyClick(DownKey)) MoveFocus(false);
  if (eng.iKeyClick(LeftKey) || eng.iKeyClick(RightKey)) FlipRow();
  // Enter acts on the row that is focused after this frame's moves above.
  if (!eng.iKeyClick(Keys::Enter)) return;
  switch (FocusedRow) {
    case 1:
    case 2:
    case 3:
      FlipRow();
      break;
    case 4:
      // Rows 4 and 5 only switch the state, so the next frames' keys go to HandleCountryKeys or
      // HandleKeyCapture while the row keeps its focus.
      Form.GameState = GS::OptionsCountryInput;
      break;
    case 5:
      Form.GameState = GS::OptionsKeyCapture;
      break;
    case 6:
      ApplyOptions();
      break;
    case 7:
      CancelOptions();
      break;
    default:
      break;
  }
}

void TOptMenu::LeaveTyping() {
  Form.GameState = GS::Options;
  // Typing ends on the row above (rows count from 1; 0 focuses none).
  if (FocusedRow > 0) --FocusedRow;
}

void TOptMenu::HandleCountryKeys() {
  if (Form.Eng.iKeyClick(Keys::Escape)) {
    CancelOptions();
    return;
  }
  int32_t key = FirstClickedKey(Form.Eng);
  if (key != 0) PadLetters.Keep();
  EditShortText(OptionsCopy.Country, key);
  if (key == JumpKey || key == DownKey) LeaveTyping();
  if (key == Keys::Enter) Form.GameState = GS::Options;
  // Once a key has left typing, the pad is not read this frame.
  if (Form.GameState != GS::OptionsCountryInput) return;
  if (PadLetters.Type(Form.Eng, OptionsCopy.Country)) {
    // The new letter shows at once, then blinks.
    CaretTime = Form.Eng.iSystemTimer();
    CaretOn = true;
  }
}

void TOptMenu::HandleKeyCapture() {
  Engine& eng = Form.Eng;
  // Only letter keys can hide the game: other keys type nothing here, and
  // Esc does not end the capture.
  if (int32_t key = FirstClickedKey(eng); IsTextKey(key)) {
    // Mask bits are 1 Shift, 2 Alt and 4 Ctrl. A mask of 5, for example, stores Shift and Ctrl and
    // clears Alt.
    int mask = Form.ModifierMask();
    OptionsCopy.BossKey = static_cast<uint16_t>(key);
    OptionsCopy.BossShift = (mask & 1) ? 1 : 0;
    OptionsCopy.BossAlt = (mask & 2) ? 1 : 0;
    OptionsCopy.BossCtrl = (mask & 4) ? 1 : 0;
    // The capture ends with the focus still on row 5.
    Form.GameState = GS::Options;
    return;
  }
  if (eng.iKeyClick(JumpKey) || eng.iKeyClick(DownKey)) {
    LeaveTyping();
    return;
  }
  if (eng.iKeyClick(Keys::Enter)) Form.GameState = GS::Options;
}

uint8_t TOptMenu::RowAt(double x, double y) {
  // Each box is left, right, bottom, top. Rows 1 to 5 span x -6..5 and rows 6 and 7 the narrower
  // -4.5..3, with gaps between rows. At x = 0, y = 4.5 gives row 1 and y = 3.5 gives 0.
  return BoxAt({{-6, 5, 4, 5},
                {-6, 5, 2, 3},
                {-6, 5, 0, 1},
                {-6, 5, -1.9, -0.9},
                {-6, 5, -3.7, -2.7},
                {-4.5, 3, -6, -5},
                {-4.5, 3, -7.5, -6.5}},
               x, y);
}

void TOptMenu::HandlePointer(double x, double y) {
  // A pointer over no row keeps the last focus. Here the click restarts on each change, unlike in
  // the keyboard's MoveFocus.
  if (uint8_t row = RowAt(x, y); row != 0 && row != FocusedRow) {
    FocusedRow = row;
    PlayMenuChange(Form);
  }
}

void TOptMenu::ChooseWindowMode(uint8_t windowMode) {
  OptionsCopy.WindowMode = windowMode;
  // A choice by the pointer compares with the live setting.
  ModeChanged = (windowMode != 0) != Form.Windowed();
  Form.GameState = GS::Options;
}

void TOptMenu::HandleClick(double x, double y) {
  // A click that sets a choice also returns to Options, so it ends country typing or key capture.
  auto choose = [&](uint8_t& flag, uint8_t value) {
    flag = value;
    Form.GameState = GS::Options;
  };
  // The boxes are tested one by one and do not overlap. Clicks set values but never move
  // FocusedRow.
  if (TPointerBox{-0.5, 1.5, 4, 5}.Contains(x, y)) ChooseWindowMode(1);
  if (TPointerBox{4, 6.5, 4, 5}.Contains(x, y)) ChooseWindowMode(0);
  if (TPointerBox{-0.5, 1, 2, 3}.Contains(x, y)) choose(OptionsCopy.Sound, 1);
  if (TPointerBox{4, 6, 2, 3}.Contains(x, y)) choose(OptionsCopy.Sound, 0);
  if (TPointerBox{-0.5, 1, 0, 1}.Contains(x, y)) choose(OptionsCopy.Music, 1);
  if (TPointerBox{4, 6, 0, 1}.Contains(x, y)) choose(OptionsCopy.Music, 0);
  if (TPointerBox{-0.5, 6.5, -1.9, -0.9}.Contains(x, y)) Form.GameState = GS::OptionsCountryInput;
  if (TPointerBox{-0.5, 6.5, -3.7, -2.7}.Contains(x, y)) Form.GameState = GS::OptionsKeyCapture;
  if (TPointerBox{-4.5, 3, -6, -5}.Contains(x, y)) ApplyOptions();
  if (TPointerBox{-4.5, 3, -7.5, -6.5}.Contains(x, y)) CancelOptions();
}
