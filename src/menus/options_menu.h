#pragma once
// The options screen: edits a working copy of the settings (display mode,
// sound, music, country, boss key); apply saves and applies it, cancel drops
// it. A changed display mode restarts the program.
#include <cstdint>
#include <string>

#include "engine/binary_record.h"
#include "menus/text_input.h"
#include "shell/records.h"

class TMainForm;

class TOptMenu {
 public:
  explicit TOptMenu(TMainForm& form) : Form(form) {}

  void Init();  // creates the hidden frame
  void Show();
  void Hide();
  void MoveFocus(bool up);
  void DrawOptions();  // every frame in Options, OptionsCountryInput, OptionsKeyCapture
  void ApplyOptions();
  void CancelOptions();

  // Input, by state: Options, OptionsCountryInput, OptionsKeyCapture.
  void HandleKeys();
  void HandleCountryKeys();
  void HandleKeyCapture();
  void HandlePointer(double x, double y);  // in all three states
  void HandleClick(double x, double y);
  static uint8_t RowAt(double x, double y);  // 0 for none

  // Left or Right on a row: flips its two-way choice.
  void FlipRow();
  // The text shown for the copy's boss key, e.g. "Я+SHIFT+CTRL".
  std::string BossKeyText() const;

  static constexpr uint8_t RowCount = 7;
  // 1 display mode, 2 sound, 3 music, 4 country, 5 boss key, 6 apply, 7 cancel
  uint8_t FocusedRow = 1;
  int32_t Backdrop = 0;
  // The display mode is to be switched on apply. Flipped by every keyboard
  // toggle and left alone by cancel.
  bool ModeChanged = false;
  extended CaretTime = 0;
  extended CaretPeriod = 0.5;
  bool CaretOn = true;
  TSettings OptionsCopy;
  TPadLetters PadLetters;  // a game pad's letters in the country

 private:
  void ChooseWindowMode(uint8_t windowMode);  // a click on "ОКНО" or "ЭКРАН"
  void LeaveTyping();                        // Up or Down while typing or capturing

  TMainForm& Form;
};
