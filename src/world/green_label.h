#pragma once
// The banner near the top of the menu screens: a wide strip cycling through
// sixteen pictures. The menu code shows and hides its sprite.
#include <cstdint>

class TMainForm;

class TGreenLabel {
 public:
  explicit TGreenLabel(TMainForm& form) : Form(form) {}
  TGreenLabel(const TGreenLabel&) = delete;
  TGreenLabel& operator=(const TGreenLabel&) = delete;

  void Init();
  // Steps to the next picture once more than 70 ms have passed.
  void Update();

  TMainForm& Form;
  int32_t Sprite = 0;
  int32_t Frames[17] = {};  // [1..16]
  int32_t Frame = 0;
  uint32_t FrameTick = 0;
};
