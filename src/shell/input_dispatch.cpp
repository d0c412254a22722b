// The three input steps of every frame (but on the promotion screen): the
// keyboard, the pointer's movement and the left click, each dispatched by the
// state read once at its start.
#include "menus/exit_menu.h"
#include "menus/help_menu.h"
#include "menus/main_menu.h"
#include "menus/options_menu.h"
#include "menus/record_input_menu.h"
#include "menus/records_menu.h"
#include "menus/text_input.h"
#include "session/game.h"
#include "shell/main_form.h"

namespace GS = GameStates;

namespace {
constexpr int kShift = 1, kAlt = 2, kCtrl = 4;
// Left and right keys of each modifier.
constexpr int32_t kShiftKeys[] = {42, 54}, kAltKeys[] = {56, 184}, kCtrlKeys[] = {29, 157};

bool IsDialogWithAnswers(uint8_t state) {
  return state == GS::ConfirmQuit || state == GS::ConfirmClearRecords || state == GS::ConfirmLeaveGame ||
         state == GS::ConfirmSubmit || state == GS::SubmitFailed;
}
bool IsOptions(uint8_t state) {
  return state == GS::Options || state == GS::OptionsCountryInput || state == GS::OptionsKeyCapture;
}
bool IsRecordEntry(uint8_t state) {
  return state == GS::RecordEntry || state == GS::RecordEntryName || state == GS::RecordEntryCountry;
}

// The pointer in field units with the cursor sprite moved onto it; false when
// the pointer lies outside the window.
bool PlaceCursor(TMainForm& form, double& x, double& y) {
  if (!form.PointerPosition(x, y)) return false;
  form.Eng.iSpriteLocationSet(form.CursorSprite, Vec2f{static_cast<float>(x), static_cast<float>(y)});
  return true;
}

void PlayingKeys(TMainForm& form) {
  Engine& eng = form.Eng;
  // Once the last life is lost the game-over timers own the screen.
  if (form.Game->Stopped) return;
  // Both keys may act in one frame: Esc and Pause together pause the game
  // with the leave-game question shown.
  if (eng.iKeyClick(Keys::Escape)) {
    form.GameState = GS::ConfirmLeaveGame;
    eng.iSpriteShow(form.CursorSprite);
    form.Game->HeroSpriteBack();
    form.ExitMenu->Show();
    eng.iSpriteHide(form.Game->SplashSprite);
  }
  if (eng.iKeyClick(Keys::Pause)) form.GameState = GS::Paused;
}
}  // namespace

int TMainForm::ModifierMask() {
  auto held = [&](const int32_t (&keys)[2]) { return Eng.iKeyDown(keys[0]) || Eng.iKeyDown(keys[1]); };
  return (held(kShiftKeys) ? kShift : 0) | (held(kAltKeys) ? kAlt : 0) | (held(kCtrlKeys) ? kCtrl : 0);
}

bool TMainForm::PointerPosition(double& x, double& y) {
  if (!Windowed()) {
    x = static_cast<double>(Eng.iMouseX()) * 32 - 16;
    y = 12 - static_cast<double>(Eng.iMouseY()) * 24;
    return true;
  }
  int left = 0, top = 0, width = 0, height = 0, cx = 0, cy = 0;
  if (!Eng.WindowRect(left, top, width, height) || !Eng.CursorScreenPosition(cx, cy)) return false;
  if (width <= 0 || height <= 0) return false;
  if (cx < left || cx > left + width || cy < top || cy > top + height) return false;
  // Multiplied before dividing, so that whole pixels on a box's edge land
  // exactly on it.
  x = (cx - left) * 32.0 / width - 16;
  y = (top + height - cy) * 24.0 / height - 12;
  return true;
}

void TMainForm::KeyboardDispatch() {
  const int mask = ModifierMask();
  const int bossMask = (Settings.BossShift ? kShift : 0) | (Settings.BossAlt ? kAlt : 0) |
                       (Settings.BossCtrl ? kCtrl : 0);
  if (Eng.iKeyClick(Settings.BossKey) && mask == bossMask) {
    if (GameState != GS::OptionsKeyCapture) HideGame(true);
    // Pressing the boss key itself ends the capture and keeps the old key.
    if (GameState == GS::OptionsKeyCapture) GameState = GS::Options;
  }
  // Alt+Tab is read from the held keys: a window already hidden keeps the
  // sound settings it saved when it was hidden.
  if ((mask & kAlt) && Eng.iKeyDown(Keys::Tab) && GameState != GS::OptionsKeyCapture && !RestorePending)
    HideGame(false);
  if ((mask & kAlt) && Eng.iKeyDown(Keys::Enter) && MenuMode) {
    ToggleWindowMode();
    return;
  }

  const uint8_t state = GameState;
  if (state == GS::Playing) {
    PlayingKeys(*this);
  } else if (state == GS::Paused) {
    if (Eng.iKeyClick(Keys::Pause)) GameState = GS::Playing;
  } else if (state == GS::MainMenu) {
    MainMenu->HandleKeys();
  } else if (state == GS::Options) {
    OptMenu->HandleKeys();
  } else if (state == GS::OptionsCountryInput) {
    OptMenu->HandleCountryKeys();
  } else if (state == GS::OptionsKeyCapture) {
    OptMenu->HandleKeyCapture();
  } else if (state == GS::Help) {
    HelpMenu->HandleKeys();
  } else if (IsDialogWithAnswers(state)) {
    ExitMenu->HandleKeys();
  } else if (state == GS::Records) {
    RecordsMenu->HandleKeys();
  } else if (IsRecordEntry(state)) {
    RecordInputMenu->HandleKeys();
  }
}

void TMainForm::PointerTracking() {
  double x = 0, y = 0;
  if (!PlaceCursor(*this, x, y)) return;
  if (x != LastPointerX || y != LastPointerY) {
    const uint8_t state = GameState;
    if (state == GS::MainMenu) MainMenu->HandlePointer(x, y);
    if (IsOptions(state)) OptMenu->HandlePointer(x, y);
    if (state == GS::Help) HelpMenu->HandlePointer(x, y);
    if (IsDialogWithAnswers(state)) ExitMenu->HandlePointer(x, y);
    if (state == GS::Records) RecordsMenu->HandlePointer(x, y);
    if (IsRecordEntry(state)) RecordInputMenu->HandlePointer(x, y);
  }
  LastPointerX = x;
  LastPointerY = y;
}

void TMainForm::ClickDispatch() {
  double x = 0, y = 0;
  if (!PlaceCursor(*this, x, y) || !Eng.iMouseButtonClick(0)) return;
  const uint8_t state = GameState;
  if (state == GS::MainMenu) MainMenu->HandleClick(x, y);
  if (IsOptions(state)) OptMenu->HandleClick(x, y);
  if (state == GS::Help) HelpMenu->HandleClick(x, y);
  if (IsDialogWithAnswers(state)) ExitMenu->HandleClick(x, y);
  if (state == GS::Records) RecordsMenu->HandleClick(x, y);
  if (IsRecordEntry(state)) RecordInputMenu->HandleClick(x, y);
}
