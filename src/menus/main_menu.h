#pragma once
// The main menu: six picture items stacked down the screen (new game,
// options, records, help, more games, quit), one of them lit.
#include <cstdint>

class TMainForm;

class TMainMenu {
 public:
  explicit TMainMenu(TMainForm& form) : Form(form) {}

  void Init();  // creates the twelve hidden sprites
  void Show();
  void Hide();
  void MoveSelection(bool up);  // wraps round; plays the menu click

  // The main menu's input (state MainMenu).
  void HandleKeys();
  void HandlePointer(double x, double y);  // the pointer moved
  void HandleClick(double x, double y);

  // The item under the pointer, 0 for none.
  static uint8_t ItemAt(double x, double y);
  void RunItem(uint8_t item);

  // The six item actions.
  void StartNewGame();
  void OpenOptions();
  void OpenRecords();
  void OpenHelp();
  void OpenMoreGames();
  void OpenQuitDialog();

  static constexpr int ItemCount = 6;
  uint8_t Selected = 1;
  // Indexed 1..6; the lit pictures lie over the plain ones and fade.
  int32_t ItemSprites[ItemCount + 1] = {};
  int32_t HighlightSprites[ItemCount + 1] = {};
  double HighlightLevels[ItemCount + 1] = {};

 private:
  TMainForm& Form;
};
