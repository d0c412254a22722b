#pragma once
// The records screen: the ten best results and three buttons (back, clear
// the table, the score server's records page).
#include <cstdint>
#include <string>

struct TRecordEntry;
class TMainForm;

class TRecordsMenu {
 public:
  explicit TRecordsMenu(TMainForm& form) : Form(form) {}

  void Init();  // creates the hidden frame
  void Show();
  void Hide();
  void MoveFocus(bool up);
  void DrawTable();  // every frame in Records
  void PressButton(uint8_t button);

  // The three buttons.
  void Close();
  void AskClear();
  void OpenRecordsPage();

  // Restores the default table, on disk too.
  void ResetRecords();

  void HandleKeys();
  void HandlePointer(double x, double y);
  void HandleClick(double x, double y);
  static uint8_t ButtonAt(double x, double y);  // 0 for none

  // One line of the table: the name right-aligned in 10 places, three
  // spaces, the score right-aligned in 6.
  static std::string TableLine(const TRecordEntry& entry);

  uint8_t FocusedButton = 1;  // 1 back, 2 clear, 3 web page
  int32_t Backdrop = 0;

 private:
  TMainForm& Form;
};
