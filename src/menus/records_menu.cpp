/*
 * Runs the records screen. DrawTable reprints the table's lines and three buttons each frame, and
 * keys, hover and clicks pick a button and press it through PressButton. Back returns to the main
 * menu. Clear hands over to the exit menu's dialog in ConfirmClearRecords. The web button opens
 * the page from a minimised window, or in full screen goes through RestartToOpenLink.
 */
#include "menus/records_menu.h"

#include <cstdio>

#include "engine/cp866.h"
#include "menus/exit_menu.h"
#include "menus/link_restart.h"
#include "menus/main_menu.h"
#include "menus/menu_colors.h"
#include "menus/menu_feedback.h"
#include "menus/pointer_box.h"
#include "menus/text_input.h"
#include "shell/main_form.h"

namespace GS = GameStates;

void TRecordsMenu::Init() {
  Backdrop = CreateFormSprite(Form, 2, Vec2f{16, 16});
  FocusedButton = 1;
}

void TRecordsMenu::Show() { Form.Eng.iSpriteShow(Backdrop); }
void TRecordsMenu::Hide() { Form.Eng.iSpriteHide(Backdrop); }

// Focus wraps 1..3 both ways.
void TRecordsMenu::MoveFocus(bool up) {
  if (up)
    FocusedButton = FocusedButton <= 1 ? 3 : FocusedButton - 1;
  else
    FocusedButton = FocusedButton >= 3 ? 1 : FocusedButton + 1;
  PlayMenuChangeUnlessPlaying(Form);
}

std::string TRecordsMenu::TableLine(const TRecordEntry& entry) {
  std::string name = entry.Name.Text();
  char score[16];
  std::snprintf(score, sizeof score, "%6d", static_cast<int>(entry.Score));
  // For example, "ANNA" with 1500 gives six spaces, ANNA, three spaces, then "  1500". A name of
  // 10 or more characters gets no padding.
  return std::string(name.size() < 10 ? 10 - name.size() : 0, ' ') + name + "   " + score;
}

void TRecordsMenu::DrawTable() {
  Engine& eng = Form.Eng;
  eng.iPrintsHide();
  SetPrintColor(eng, MenuColors::PureRed);
  for (size_t i = 1; i <= TRecordTable::Count; ++i)
    eng.iPrint(TableLine(Form.Records.Entries[i - 1]), Vec2f{-5.5f, 6.5f - 1.12f * static_cast<float>(i)},
               Vec2f{0.5f, 0.5f}, 0.1f, Form.TitleFont);
  auto button = [&](uint8_t number, const char* text, Vec2f at) {
    SetPrintColor(eng, FocusColor(FocusedButton == number));
    eng.iPrint(Cp866(text), at, Vec2f{0.3f, 0.3f}, 0.1f, Form.TitleFont);
  };
  button(1, "НАЗАД", Vec2f{-6.5f, -6.0f});
  button(2, "ОЧИСТИТЬ РЕКОРДЫ", Vec2f{-3.5f, -7.0f});
  button(3, "ПОСМОТРЕТЬ РЕКОРДЫ НА САЙТЕ", Vec2f{-2.0f, -6.0f});
}

void TRecordsMenu::PressButton(uint8_t button) {
  if (button == 1) Close();
  if (button == 2) AskClear();
  if (button == 3) OpenRecordsPage();
}

void TRecordsMenu::Close() {
  Form.Eng.iPrintsHide();
  Hide();
  Form.MainMenu->Show();
  Form.GameState = GS::MainMenu;
}

void TRecordsMenu::AskClear() {
  Form.Eng.iPrintsHide();
  Hide();
  Form.GameState = GS::ConfirmClearRecords;
  Form.ExitMenu->Show();
  Form.ExitMenu->FocusedButton = 2;  // clearing starts on "НЕТ"
}

void TRecordsMenu::OpenRecordsPage() {
  if (Form.Windowed()) {
    // When windowed, the window is minimised and the page opened from here. In full screen the
    // program instead goes through the restart below.
    Form.Eng.WindowMinimise();
    Form.OpenRecordsPageUrl();
    return;
  }
  RestartToOpenLink(Form, RestartLink::RecordsPage);
}

void TRecordsMenu::ResetRecords() {
  // Removed first, so a failed write still leaves the defaults for the next start.
  Form.Folder.Remove(SavedFileNames::Records);
  Form.Records = TRecordTable::Defaults();
  Form.SaveRecords();
}

void TRecordsMenu::HandleKeys() {
  Engine& eng = Form.Eng;
  // Up or Right moves toward button 1, and Down or Left moves toward button 3.
  if (eng.iKeyClick(JumpKey) || eng.iKeyClick(RightKey)) MoveFocus(true);
  if (eng.iKeyClick(DownKey) || eng.iKeyClick(LeftKey)) MoveFocus(false);
  if (eng.iKeyClick(Keys::Enter)) PressButton(FocusedButton);
  if (Form.GameState != GS::Records) return;  // a button already left the table
  if (eng.iKeyClick(Keys::Escape)) Close();
}

uint8_t TRecordsMenu::ButtonAt(double x, double y) {
  return BoxAt({{-6.6, -4.9, -6.4, -5.6}, {-3.6, 3, -7.4, -6.6}, {-2.2, 7.2, -6.4, -5.6}}, x, y);
}

void TRecordsMenu::HandlePointer(double x, double y) {
  if (uint8_t button = ButtonAt(x, y); button != 0 && button != FocusedButton) {
    FocusedButton = button;
    PlayMenuChange(Form);
  }
}

void TRecordsMenu::HandleClick(double x, double y) {
  // Clicks use the same boxes as the hover, and a button under the pointer is pressed at once.
  if (uint8_t button = ButtonAt(x, y)) PressButton(button);
}
