// The name entry's keys, pointer and clicks.
#include "menus/menu_feedback.h"
#include "menus/pointer_box.h"
#include "menus/record_input_menu.h"
#include "menus/text_input.h"
#include "shell/main_form.h"

namespace GS = GameStates;

void TRecordInputMenu::HandleKeys() {
  Engine& eng = Form.Eng;
  const uint8_t state = Form.GameState;
  if (eng.iKeyClick(Keys::Escape)) {
    CancelEntry();
    return;
  }
  // Up and Down are each handled on their own. Pressing both in one frame moves up and then back
  // down, with a fresh click for each.
  for (bool up : {true, false}) {
    if (!eng.iKeyClick(up ? JumpKey : DownKey)) continue;
    MoveFocus(up);
    PlayMenuChange(Form);
  }
  // A move to another field ends this frame's typing there.
  if (Form.GameState != state) return;
  // These checks use the state the frame started with, so a field opened by Enter here takes no
  // typing until the next frame.
  if (state == GS::RecordEntry && eng.iKeyClick(Keys::Enter)) PressItem();
  if (state == GS::RecordEntryName) TypeKey(PlayerName);
  if (state == GS::RecordEntryCountry) TypeKey(Country);
}

void TRecordInputMenu::PressItem() {
  switch (FocusedItem) {
    case 1:
      Form.GameState = GS::RecordEntryName;
      break;
    case 2:
      Form.GameState = GS::RecordEntryCountry;
      break;
    case 3:
      AcceptRecord();
      break;
    case 4:
      CancelEntry();
      break;
    default:
      break;
  }
}

uint8_t TRecordInputMenu::ItemAt(double x, double y) {
  // The hover boxes are the name field, the country field, OK and cancel. Edges are excluded, so y
  // = 0.3 at the name field's top is no item.
  return BoxAt({{-4, 2.5, -0.3, 0.3}, {-4, 2.5, -3.4, -1.8}, {-5.8, -4.2, -6, -5}, {-5.8, -2, -7.5, -6.5}},
               x, y);
}

void TRecordInputMenu::HandlePointer(double x, double y) {
  uint8_t item = ItemAt(x, y);
  if (item == 0) return;
  bool changed = item != FocusedItem;
  FocusedItem = item;
  // Hovering over a field opens it for editing, while hovering over OK or cancel moves only the
  // focus.
  if (item == 1) Form.GameState = GS::RecordEntryName;
  if (item == 2) Form.GameState = GS::RecordEntryCountry;
  if (changed) PlayMenuChange(Form);
}

void TRecordInputMenu::HandleClick(double x, double y) {
  // The fields take clicks over a narrower width than the pointer highlights.
  if (TPointerBox{-2, 2.5, -0.3, 0.3}.Contains(x, y)) Form.GameState = GS::RecordEntryName;
  if (TPointerBox{-3.5, 2.5, -3.4, -1.8}.Contains(x, y)) Form.GameState = GS::RecordEntryCountry;
  // The buttons' click boxes match their hover boxes. No click here sets FocusedItem.
  if (TPointerBox{-5.8, -4.2, -6, -5}.Contains(x, y)) AcceptRecord();
  if (TPointerBox{-5.8, -2, -7.5, -6.5}.Contains(x, y)) CancelEntry();
}
