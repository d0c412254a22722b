/*
 * Loads the sixteen banner pictures from the GreenLabel pack into one sprite, then swaps its
 * texture on a timer. Init must run before Update, which reads Sprite and Frames.
 */
#include "world/green_label.h"

#include "session/art_pack.h"
#include "shell/main_form.h"

namespace {
constexpr int32_t Pictures = 16;
constexpr uint32_t FrameStepMs = 70;
}  // namespace

void TGreenLabel::Init() {
  Engine& eng = Form.Eng;
  Sprite = eng.iSpriteCreate("data\\sprite.x", Form.MainCamera);
  for (int32_t i = 1; i <= Pictures; ++i)
    Frames[i] = LoadPackTexture(eng, Form.Folder, "data\\GreenLabel.dat", static_cast<uint16_t>(i - 1), 1000029 + i);
  Frame = 1;
  eng.iSpriteTextureSwap(Sprite, Frames[1]);
  eng.iSpriteScaleSet(Sprite, Vec2f{25.6f, 3.2f});
  eng.iSpriteLocationSet(Sprite, Vec2f{0, 9});
}

void TGreenLabel::Update() {
  Engine& eng = Form.Eng;
  const uint32_t now = eng.TickCount();
  // Unsigned subtraction keeps this test right when the tick counter wraps around.
  if (now - FrameTick <= FrameStepMs) return;
  FrameTick = now;
  eng.iSpriteTextureSwap(Sprite, Frames[Frame]);
  // After picture 16 the banner starts again at 1.
  Frame = Frame >= Pictures ? 1 : Frame + 1;
  eng.iSpriteTextureSwap(Sprite, Frames[Frame]);
}
