#pragma once
// The promotion screen shown on quitting: a full-screen picture with picture
// buttons that open files, and an exit button usable once a countdown, drawn
// as a number, has run out. Everything on it comes from wdata\config.ini.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/binary_record.h"
#include "promo/promo_config.h"

class TMainForm;

class TButton {
 public:
  std::string Target;  // "exit", or the file it opens
  TPixelRect HoverRect, NormalRect, DisabledRect;
  int32_t HoverSprite = 0, NormalSprite = 0, DisabledSprite = 0;
  bool Hovered = false;
  bool Enabled = false;
  bool Visible = true;
  bool IsExit() const { return Target == "exit"; }
};

class TShareScreen {
 public:
  explicit TShareScreen(TMainForm& form) : Form(form) {}

  void LoadConfig();
  void UpdateButtons();
  // The clicks, the keys and the drawing. Left and right (keys or a pad)
  // move a focus across the buttons in their order on the screen, and Enter
  // (a pad's A) presses the focused one; the pointer, once it moves, takes
  // over from the focus.
  void HandleFrame();

  TMainForm& Form;
  bool Valid = false;
  int32_t ButtonCount = 0;
  std::vector<TButton> Buttons;
  std::string BackgroundFile;
  int32_t Background = 0;
  extended Countdown = 0;
  int32_t CounterX = 0, CounterY = 0;
  int32_t CounterSize = 0;
  uint8_t CounterColor[3] = {0, 0, 0};
  bool SizeGiven = false;
  int32_t FocusedButton = -1;  // index into Buttons, -1 for none

 private:
  int32_t PictureSprite(const std::string& picture, const TPixelRect& rect);
  void MoveFocus(bool right);
  bool HandleKeys();  // true when a key ended the game
  // What pressing a button does: a file button opens its file, the exit
  // button ends the game once the countdown is over. True when it ended it.
  bool Press(const TButton& button);

  std::optional<std::pair<int32_t, int32_t>> lastPointer_;  // pixels
};
