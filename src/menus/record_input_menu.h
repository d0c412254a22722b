#pragma once
// The name entry: a result that beats an entry of the records table is
// entered with the player's name and country, inserted at its place and
// saved; then the dialog offers to send it to the score server.
#include <cstdint>

#include "engine/binary_record.h"
#include "menus/text_input.h"
#include "shell/records.h"

class TMainForm;

class TRecordInputMenu {
 public:
  explicit TRecordInputMenu(TMainForm& form) : Form(form) {}

  void Init();   // creates the hidden frame
  void Show();   // opens the entry with the name field being edited
  void Close();  // hides the entry and the playfield, shows the menus' backdrop
  void MoveFocus(bool up);
  void DrawEntry();  // every frame in the three entry states

  // Run when a game ends or is left: opens the entry when the score beats an
  // entry of the table. True when it did.
  bool CheckForRecord();
  void AcceptRecord();
  void CancelEntry();
  // One key of typing into the field being edited.
  void TypeKey(TShortText& text);

  // The place (1..10) a score takes in the table, 0 when it takes none. An
  // equal score ranks below the entry it equals.
  static int32_t RankFor(const TRecordTable& records, int32_t score);

  void HandleKeys();  // RecordEntry, RecordEntryName, RecordEntryCountry
  void HandlePointer(double x, double y);
  void HandleClick(double x, double y);
  static uint8_t ItemAt(double x, double y);  // hover boxes; 0 for none

  // 1 name field, 2 country field, 3 OK, 4 cancel
  uint8_t FocusedItem = 1;
  int32_t Backdrop = 0;
  extended CaretTime = 0;
  extended CaretPeriod = 0.5;
  bool CaretOn = true;
  TShortText Country;
  TShortText PlayerName;  // kept from one entry to the next
  int32_t RecordRank = 0;  // where the pending result goes
  TPadLetters PadLetters;  // a game pad's letters in the field being edited

 private:
  void PressItem();  // Enter on the focused item while no field is edited

  TMainForm& Form;
};
