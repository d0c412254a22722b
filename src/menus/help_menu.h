#pragma once
// The help screen: eight picture pages in a frame, with three text buttons
// below them: previous page, next page, back.
#include <cstdint>

class TMainForm;

class THelpMenu {
 public:
  explicit THelpMenu(TMainForm& form) : Form(form) {}

  void Init();  // creates the frame and the eight page sprites (hidden)
  void Open();  // shows the frame at page 1; the button focus is kept
  void Hide();
  void Close();  // back to the main menu
  void MoveFocus(bool left);
  void TurnPage(bool back);
  void DrawButtons();  // every frame in Help
  void PressButton(uint8_t button);

  void HandleKeys();
  void HandlePointer(double x, double y);
  void HandleClick(double x, double y);
  static uint8_t ButtonAt(double x, double y);  // 0 for none

  static constexpr int PageCount = 8;
  uint8_t FocusedButton = 1;  // 1 previous page, 2 next page, 3 back
  uint8_t Page = 1;
  int32_t Backdrop = 0;
  int32_t PageSprites[PageCount + 1] = {};  // indexed 1..8

 private:
  void ShowOnlyPage();

  TMainForm& Form;
};
