/*
 * Runs the options screen around OptionsCopy. Init creates the hidden frame, DrawOptions reprints
 * every row from the copy each frame, and the input handlers change only the copy. ApplyOptions
 * writes the copy to the settings file, starts or stops the music, copies it over Form.Settings
 * and calls Form.Interrupt when ModeChanged is set. CancelOptions leaves Form.Settings untouched.
 * Both end by clearing the prints, hiding the frame and returning to the main menu.
 */
#include "menus/options_menu.h"

#include <string>

#include "engine/cp866.h"
#include "menus/key_names.h"
#include "menus/main_menu.h"
#include "menus/menu_colors.h"
#include "menus/menu_feedback.h"
#include "menus/text_input.h"
#include "shell/main_form.h"

namespace GS = GameStates;

void TOptMenu::Init() {
  Backdrop = CreateFormSprite(Form, 0, Vec2f{16, 16});
  FocusedRow = 1;
  ModeChanged = false;
  CaretTime = 0;
  CaretPeriod = 0.5;
  CaretOn = true;
}

void TOptMenu::Show() { Form.Eng.iSpriteShow(Backdrop); }
void TOptMenu::Hide() { Form.Eng.iSpriteHide(Backdrop); }

// Focus wraps: up from 1 gives 7 and down from 7 gives 1. The click is not restarted while it
// still sounds.
void TOptMenu::MoveFocus(bool up) {
  if (up)
    FocusedRow = FocusedRow <= 1 ? RowCount : FocusedRow - 1;
  else
    FocusedRow = FocusedRow >= RowCount ? 1 : FocusedRow + 1;
  PlayMenuChangeUnlessPlaying(Form);
}

std::string TOptMenu::BossKeyText() const {
  // A key with no name leaves an empty start, e.g. just "+SHIFT". The modifiers always follow in
  // the order Shift, Alt, Ctrl.
  std::string text = KeyName(OptionsCopy.BossKey).value_or("");
  if (OptionsCopy.BossShift) text += "+SHIFT";
  if (OptionsCopy.BossAlt) text += "+ALT";
  if (OptionsCopy.BossCtrl) text += "+CTRL";
  return text;
}

void TOptMenu::DrawOptions() {
  Engine& eng = Form.Eng;
  const uint8_t state = Form.GameState;
  auto print = [&](const TPrintColor& color, const std::string& text, float x, float y) {
    SetPrintColor(eng, color);
    eng.iPrint(text, Vec2f{x, y}, Vec2f{0.5f, 0.5f}, 0.1f, Form.TitleFont);
  };
  auto underline = [&](uint8_t row, float y) {
    if (FocusedRow == row) print(MenuColors::Red, std::string(23, '_'), -5.5f, y);
  };
  // A row of two choices: label, first / second, the chosen one lit.
  auto choiceRow = [&](uint8_t row, const char* label, float labelX, float y, const char* first,
                       const char* second, bool firstChosen) {
    underline(row, y);
    print(MenuColors::Red, Cp866(label), labelX, y);
    print(FocusColor(firstChosen), Cp866(first), 0, y);
    print(MenuColors::Red, "/", 3.0f, y);
    print(FocusColor(!firstChosen), Cp866(second), 4.5f, y);
  };

  // All prints are cleared and redrawn each frame, so the screen always shows the copy as it is
  // now.
  eng.iPrintsHide();
  choiceRow(1, "РЕЖИМ:", -5.5f, 4.5f, "ОКНО", "ЭКРАН", OptionsCopy.WindowMode != 0);
  choiceRow(2, "ЗВУК:", -5.5f, 2.5f, "ВКЛ", "ВЫКЛ", OptionsCopy.Sound != 0);
  choiceRow(3, "МУЗЫКА:", -5.4f, 0.5f, "ВКЛ", "ВЫКЛ", OptionsCopy.Music != 0);

  underline(4, -1.4f);
  const std::string label = Cp866("СТРАНА: ");
  if (state == GS::OptionsCountryInput) {
    const bool caret = CaretShown(eng.iSystemTimer(), CaretTime, CaretPeriod, CaretOn);
    const auto& country = OptionsCopy.Country;
    // While typing, the whole line is purple and carries either the caret or the blinking letter
    // being chosen.
    print(MenuColors::Purple, label + EditedField(country, caret, PadLetters.Choosing(country)), -5.5f, -1.4f);
  } else {
    print(FocusColor(FocusedRow == 4), label + OptionsCopy.Country.Text(), -5.5f, -1.4f);
  }

  underline(5, -3.2f);
  const TPrintColor& bossColor = FocusColor(FocusedRow == 5);
  print(bossColor, Cp866("БОСС КЛАВИША:"), -5.5f, -3.2f);
  // During key capture "..." is shown instead of the key name until a letter is pressed.
  print(bossColor, state == GS::OptionsKeyCapture ? std::string("...") : BossKeyText(), 3.3f, -3.2f);

  print(FocusColor(FocusedRow == 6), Cp866("ПРИМЕНИТЬ"), -4.0f, -5.5f);
  print(FocusColor(FocusedRow == 7), Cp866("ОТМЕНА"), -4.0f, -7.0f);
}

void TOptMenu::ApplyOptions() {
  // The file gets the whole copy, mode included, before any live setting changes.
  WriteSettings(Form.Folder, OptionsCopy);
  if (!OptionsCopy.Music) {
    Form.StopMusic("1");
  } else if (!Form.MusicOn()) {
    // The music flag is set on the live settings before PlayMusic is called. The full copy below
    // then replaces the rest.
    Form.Settings.Music = 1;
    Form.PlayMusic("1");
  }
  // Sound, country and boss key take effect at once.
  Form.Settings = OptionsCopy;
  // The new display mode is read from the file by the relaunched program,
  // which starts at the main menu.
  if (ModeChanged) Form.Interrupt(2);
  Form.Eng.iPrintsHide();
  Hide();
  Form.GameState = GS::MainMenu;
  Form.MainMenu->Show();
}

void TOptMenu::CancelOptions() {
  Form.Eng.iPrintsHide();
  Hide();
  Form.GameState = GS::MainMenu;
  Form.MainMenu->Show();
}
