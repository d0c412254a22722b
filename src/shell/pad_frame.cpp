// The game pads' part of each frame: how their buttons read in the state the
// frame starts in, and the pause when a pad is unplugged.
#include "shell/main_form.h"

namespace GS = GameStates;

namespace {
PadLayout PadLayoutFor(uint8_t state) {
  switch (state) {
    case GS::Playing:
    case GS::Paused:
    case GS::LevelStart:
      return PadLayout::Play;
    case GS::OptionsCountryInput:
    case GS::RecordEntryName:
    case GS::RecordEntryCountry:
      return PadLayout::Typing;
    default:
      return PadLayout::Menus;
  }
}
}  // namespace

void TMainForm::PadFrame() {
  Eng.iPadLayoutSet(PadLayoutFor(GameState));
  // A pad pulled out mid-level pauses it, as the player's minimise does; a pad
  // plugged in changes nothing until a button is pressed on it.
  if (Eng.iPadUnplugged() && GameState == GS::Playing) GameState = GS::Paused;
}
