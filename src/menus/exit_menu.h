#pragma once
// The one yes/no dialog of the game: what it asks depends on the state (quit,
// leave the running game, clear the records, send the result, retry after a
// failed connection), and it shows the waiting message while a result is sent.
#include <cstdint>

class TMainForm;

class TExitMenu {
 public:
  explicit TExitMenu(TMainForm& form) : Form(form) {}

  void Init();  // creates the hidden frame
  void Show();
  void Hide();
  void ToggleFocus();
  void DrawDialog();  // every frame in the dialog states

  // Input in the dialog states (none while Submitting).
  void HandleKeys();
  void HandlePointer(double x, double y);
  void HandleClick(double x, double y);
  static uint8_t ButtonAt(double x, double y);  // 1 yes, 2 no, 0 none
  void Answer(bool yes);  // the answer to the question of the current state

  // The answers.
  void QuitYes();
  void QuitNo();
  void LeaveGame();
  void ResumeGame();
  void ClearYes();
  void ClearNo();
  void StartSubmission();
  void DeclineSubmission();

  uint8_t FocusedButton = 1;  // 1 "ДА", 2 "НЕТ"
  int32_t Backdrop = 0;

 private:
  TMainForm& Form;
};
