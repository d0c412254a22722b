// The game's side of the score submission: starting the worker, and applying
// its outcome on the game thread at the start of a frame.
#include "engine/shell.h"
#include "menus/exit_menu.h"
#include "menus/main_menu.h"
#include "menus/record_input_menu.h"
#include "online/conn_thread.h"
#include "online/score_server_settings.h"
#include "session/game.h"
#include "shell/main_form.h"

namespace GS = GameStates;

void TMainForm::StartSubmission() {
  ConnThrd.reset();  // joins a finished worker
  ConnThrd = std::make_unique<TConnThrd>(Http);
  GameState = GS::Submitting;
  TSubmission submission;
  submission.Name = RecordInputMenu->PlayerName.Text();
  submission.Country = Settings.Country.Text();
  submission.Score = Game->GetScore();
  ConnThrd->Start(submission);
}

void TMainForm::ApplySubmissionOutcome() {
  if (!ConnThrd || GameState != GS::Submitting) return;
  auto outcome = ConnThrd->TakeOutcome();
  if (!outcome) return;
  if (*outcome == TSubmitOutcome::Failed) {
    GameState = GS::SubmitFailed;
    return;
  }
  Eng.iPrintsHide();
  ExitMenu->Hide();
  Game->HidePlayfield();
  Game->NewGame();
  GameState = GS::MainMenu;
  MainMenu->Show();
  MenuMode = true;
  // Back in the menus after a game, the menu track plays again.
  PlayMusic("1");
}

void TMainForm::OpenRecordsPageUrl() { Desktop.OpenUrl(RecordsPageUrl()); }
