// Restart, window mode and the window's system commands.
#include "engine/shell.h"
#include "menus/exit_menu.h"
#include "menus/main_menu.h"
#include "session/game.h"
#include "shell/main_form.h"

namespace GS = GameStates;

void TMainForm::Interrupt(uint8_t kind) {
  THostTimer* timers[] = {nullptr, &Timer1, &Timer2, &Timer3, &Timer4};
  if (kind < 1 || kind > 4) return;
  EngineExit();
  timers[kind]->SetEnabled(true, Eng.TickCount());
  if (kind == 3) Desktop.OpenFile(Folder.Resolve("play.url"));
}

// Timers 1, 2 and 4: the form closes, then the program starts again (main
// relaunches once the window is gone).
void TMainForm::RestartTimer() {
  RelaunchRequested = true;
  CloseForm();
}

void TMainForm::CloseForm() {
  FormClosed = true;
  for (THostTimer* timer : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer6, &Timer7})
    timer->SetEnabled(false, 0);
}

void TMainForm::WriteRestartRecordKind(uint8_t kind) {
  Restart.Bytes[0] = kind;
  Restart.Bytes[1] = GameState;
  Restart.Bytes[2] = MenuMode ? 1 : 0;
  WriteRestartRecord(Folder, Restart);
}

// The running game is saved before the restart record is written, so a crash
// in between never leaves a record that points at a half-written game.
static void SaveBeforeRestart(TMainForm& form, uint8_t kind) {
  if (GS::InGameStates(form.GameState) && !form.Game->SaveSession()) {
    // The game could not be saved: the new process starts at the main menu.
    uint8_t state = form.GameState;
    bool menuMode = form.MenuMode;
    form.GameState = GS::MainMenu;
    form.MenuMode = true;
    form.WriteRestartRecordKind(kind);
    form.GameState = state;
    form.MenuMode = menuMode;
    return;
  }
  form.WriteRestartRecordKind(kind);
}

void TMainForm::HideGame(bool pause) {
  if (Windowed()) {
    RestorePending = true;
    SavedMusicOn = MusicOn();
    SavedSoundOn = SoundOn();
    Eng.WindowMinimise();
    Settings.Sound = 0;
    Settings.Music = 0;
    StopMusic();
    if (pause && GameState == GS::Playing) GameState = GS::Paused;
    return;
  }
  SaveBeforeRestart(*this, 0);
  Interrupt(1);
}

void TMainForm::ToggleWindowMode() {
  SaveBeforeRestart(*this, 1);
  Interrupt(2);
  Settings.WindowMode = Settings.WindowMode ? 0 : 1;
  SaveSettings();
}

void TMainForm::DeferredSoundRestore() {
  if (!RestorePending || Eng.GetWindowState() != WindowState::Normal) return;
  Settings.Sound = SavedSoundOn ? 1 : 0;
  Settings.Music = SavedMusicOn ? 1 : 0;
  RestorePending = false;
  if (MusicOn()) PlayMusic(MenuMode ? "1" : "2");
}

void TMainForm::SystemClose() {
  switch (GameState) {
    case GS::MainMenu:
    case GS::Options:
    case GS::Help:
    case GS::OptionsCountryInput:
    case GS::OptionsKeyCapture:
    case GS::Records:
    case GS::ConfirmClearRecords:
      MainMenu->Hide();
      ExitMenu->FocusedButton = 2;
      ExitMenu->Show();
      GameState = GS::ConfirmQuit;
      break;
    default:
      break;  // during play, dialogs and the record entry the window stays
  }
}

void TMainForm::OnWindowEvent(WindowEvent event) {
  switch (event) {
    case WindowEvent::Close:
      // Before the engine runs there is nothing to confirm.
      if (!Host || !Host->EngineStarted() || !MainMenu) {
        CloseForm();
        return;
      }
      SystemClose();
      break;
    case WindowEvent::Quit:
      CloseForm();
      break;
    case WindowEvent::Minimise:
      if (GameState == GS::Playing) GameState = GS::Paused;
      Eng.WindowMinimise();
      break;
    case WindowEvent::Maximise:
    case WindowEvent::CaptionDoubleClick:
      // While quitting the game is not carried anywhere.
      if (Host && Host->EngineStarted() && GameState != GS::ExitPromo) ToggleWindowMode();
      break;
    case WindowEvent::Activate:
      if (Windowed() && Eng.GetWindowState() == WindowState::Minimised) Eng.WindowRestore();
      FormActivate();
      break;
  }
}
