/*
 * Shows one yes/no question over the current screen and carries out the answer. DrawDialog prints,
 * every frame, the question that Form.GameState selects and then the two answer labels, coloured
 * by FocusedButton. Keys, pointer moves and clicks either move that focus or call Answer, which
 * picks the answer method by the same GameState. Each answer method hides the dialog and sets a
 * new GameState, so the next frame no longer draws or reads the dialog.
 */
#include "menus/exit_menu.h"

#include "engine/cp866.h"
#include "menus/help_menu.h"
#include "menus/main_menu.h"
#include "menus/menu_backdrop.h"
#include "menus/menu_colors.h"
#include "menus/menu_feedback.h"
#include "menus/options_menu.h"
#include "menus/pointer_box.h"
#include "menus/record_input_menu.h"
#include "menus/records_menu.h"
#include "menus/text_input.h"
#include "session/game.h"
#include "shell/main_form.h"

namespace GS = GameStates;

void TExitMenu::Init() {
  // The frame is created hidden; Show makes it visible. Focus starts on the first button.
  Backdrop = CreateFormSprite(Form, 3, Vec2f{10, 8});
  FocusedButton = 1;
}

void TExitMenu::Show() { Form.Eng.iSpriteShow(Backdrop); }
void TExitMenu::Hide() { Form.Eng.iSpriteHide(Backdrop); }

void TExitMenu::ToggleFocus() {
  FocusedButton = FocusedButton == 1 ? 2 : 1;
  PlayMenuChange(Form);
}

void TExitMenu::DrawDialog() {
  struct TLine {
    const char* Text;
    Vec2f At;
  };
  Engine& eng = Form.Eng;
  const uint8_t state = Form.GameState;
  auto print = [&](std::initializer_list<TLine> lines, float scale) {
    for (const TLine& line : lines)
      eng.iPrint(Cp866(line.Text), line.At, Vec2f{scale, scale}, 0.1f, Form.TitleFont);
  };

  // All earlier prints are hidden first, so each frame shows only this dialog's lines.
  eng.iPrintsHide();
  SetPrintColor(eng, MenuColors::Red);
  // The answer labels below reuse this scale: ConfirmSubmit sets it to 0.4, while SubmitFailed
  // passes 0.4 only to its question, so its labels stay at 0.5.
  float scale = 0.5f;
  switch (state) {
    case GS::ConfirmQuit:
      print({{"ВЫЙТИ ИЗ ИГРЫ?", {-4.5f, 1.0f}}}, scale);
      break;
    case GS::ConfirmLeaveGame:
      print({{"ВЫЙТИ В МЕНЮ?", {-4.5f, 1.0f}}}, scale);
      break;
    case GS::ConfirmClearRecords:
      print({{"ОЧИСТИТЬ РЕКОРДЫ?", {-5.4f, 1.0f}}}, scale);
      break;
    case GS::ConfirmSubmit:
      scale = 0.4f;
      print({{"ОТПРАВИТЬ РЕЗУЛЬТАТ", {-5.0f, 1.5f}}, {"НА СТРАНИЦУ РЕКОРДОВ?", {-5.5f, 0.0f}}}, scale);
      break;
    case GS::Submitting:
      SetPrintColor(eng, MenuColors::PureRed);
      print({{"ПОЖАЛУЙСТА", {-3.3f, 1.5f}}, {"ПОДОЖДИТЕ...", {-3.7f, 0.0f}}}, scale);
      SetPrintColor(eng, MenuColors::White);
      return;  // the waiting message offers no answers
    case GS::SubmitFailed:
      SetPrintColor(eng, MenuColors::PureRed);
      print({{"НЕВОЗМОЖНО", {-2.9f, 1.5f}},
             {"ПОДКЛЮЧИТЬСЯ", {-3.5f, 0.5f}},
             {"К СЕРВЕРУ. ПОВТОРИТЬ?", {-5.5f, -0.5f}}},
            0.4f);
      SetPrintColor(eng, MenuColors::White);
      break;
    // Any other state prints no question, only the two answers.
    default:
      break;
  }
  SetPrintColor(eng, FocusColor(FocusedButton == 1));
  eng.iPrint(Cp866("ДА"), Vec2f{-3.0f, -2.5f}, Vec2f{scale, scale}, 0.1f, Form.TitleFont);
  SetPrintColor(eng, FocusColor(FocusedButton == 2));
  eng.iPrint(Cp866("НЕТ"), Vec2f{1.5f, -2.5f}, Vec2f{scale, scale}, 0.1f, Form.TitleFont);
}

void TExitMenu::HandleKeys() {
  Engine& eng = Form.Eng;
  const uint8_t state = Form.GameState;
  // With only two buttons, each of the four direction keys flips the focus.
  if (eng.iKeyClick(JumpKey) || eng.iKeyClick(DownKey) || eng.iKeyClick(LeftKey) ||
      eng.iKeyClick(RightKey))
    ToggleFocus();
  // One answer a frame: Enter and Esc together must not answer twice.
  if (state == GS::ConfirmSubmit || state == GS::SubmitFailed) {
    // Here Esc is tested first, so with both pressed the answer is no; in the other states Enter
    // is tested first and wins.
    if (eng.iKeyClick(Keys::Escape))
      Answer(false);
    else if (eng.iKeyClick(Keys::Enter))
      Answer(FocusedButton == 1);
    return;
  }
  if (eng.iKeyClick(Keys::Enter))
    Answer(FocusedButton == 1);
  else if (eng.iKeyClick(Keys::Escape))
    Answer(false);
}

uint8_t TExitMenu::ButtonAt(double x, double y) {
  // The two boxes, yes then no, surround the labels DrawDialog prints at (-3, -2.5) and (1.5,
  // -2.5).
  return BoxAt({{-3, 0, -3, -2}, {1, 4, -3, -2}}, x, y);
}

void TExitMenu::HandlePointer(double x, double y) {
  // Hovering moves the focus silently, without the change sound ToggleFocus plays.
  if (uint8_t button = ButtonAt(x, y)) FocusedButton = button;
}

void TExitMenu::HandleClick(double x, double y) {
  if (uint8_t button = ButtonAt(x, y)) Answer(button == 1);
}

void TExitMenu::Answer(bool yes) {
  // ConfirmSubmit and SubmitFailed share their answers, so yes after a failure sends again; in any
  // other state, Submitting among them, the answer is ignored.
  switch (Form.GameState) {
    case GS::ConfirmQuit:
      yes ? QuitYes() : QuitNo();
      break;
    case GS::ConfirmLeaveGame:
      yes ? LeaveGame() : ResumeGame();
      break;
    case GS::ConfirmClearRecords:
      yes ? ClearYes() : ClearNo();
      break;
    case GS::ConfirmSubmit:
    case GS::SubmitFailed:
      yes ? StartSubmission() : DeclineSubmission();
      break;
    default:
      break;
  }
}

void TExitMenu::QuitYes() { Form.OpenPromotionScreen(); }

void TExitMenu::QuitNo() {
  Form.Eng.iPrintsHide();
  Hide();
  Form.MainMenu->Show();
  Form.GameState = GS::MainMenu;
  // The question may have been asked over any of these screens.
  Form.RecordsMenu->Hide();
  Form.OptMenu->Hide();
  Form.HelpMenu->Hide();
}

void TExitMenu::LeaveGame() {
  // When CheckForRecord returns false the game is put away for a fresh one and the main menu comes
  // back; when it returns true only the dialog is hidden, and GameState stays as CheckForRecord
  // left it.
  if (!Form.RecordInputMenu->CheckForRecord()) {
    Form.Game->HidePlayfield();
    ShowMenuBackdrop(Form);
    Form.Game->NewGame();
    Form.GameState = GS::MainMenu;
    Form.MainMenu->Show();
    Form.MenuMode = true;
  }
  Hide();
  if (Form.MusicOn()) Form.PlayMusic("1");
}

void TExitMenu::ResumeGame() {
  Form.Eng.iPrintsHide();
  Hide();
  Form.GameState = GS::Playing;
  Form.Game->HeroSpriteFront();
  Form.Eng.iSpriteHide(Form.CursorSprite);
}

void TExitMenu::ClearYes() {
  // Only the yes answer empties the table; both answers return to the records screen.
  Form.RecordsMenu->ResetRecords();
  Form.Eng.iPrintsHide();
  Hide();
  Form.GameState = GS::Records;
  Form.RecordsMenu->Show();
}

void TExitMenu::ClearNo() {
  Form.Eng.iPrintsHide();
  Form.GameState = GS::Records;
  Hide();
  Form.RecordsMenu->Show();
}

void TExitMenu::StartSubmission() { Form.StartSubmission(); }

void TExitMenu::DeclineSubmission() {
  Form.Eng.iPrintsHide();
  Hide();
  Form.MainMenu->Show();
  // The finished game is discarded and a new one prepared, as when leaving a game.
  Form.Game->HidePlayfield();
  Form.Game->NewGame();
  Form.MenuMode = true;
  if (Form.MusicOn()) Form.PlayMusic("1");
  // The player lands on the records table, the main menu beneath it.
  Form.GameState = GS::Records;
  Form.RecordsMenu->Show();
}
