/*
 * Loads seven clock pictures into one sprite and picks one each frame from the share of level time
 * left. The out-of-time sound plays when the picture steps from 3 to 2, and a sine tint pulses
 * while the picture is 1 or 2.
 */
#include "world/sandclock.h"

#include <cmath>

#include "session/art_pack.h"
#include "session/game.h"

namespace {
constexpr int32_t Pictures = 7;
constexpr extended PulseStep = 0.1L;
constexpr extended FullTurn = 6.283185307179586L;
}  // namespace

void TSandclock::Init() {
  Engine& eng = Game.Eng();
  Sprite = eng.iSpriteCreate("data\\sprite.x", Game.MainCamera());
  eng.iSpriteScaleSet(Sprite, Vec2f{1.6f, 1.6f});
  eng.iSpriteLocationSet(Sprite, Vec2f{14, 10});
  for (int32_t i = 1; i <= Pictures; ++i)
    Frames[i] = LoadPackTexture(eng, Game.Folder(), "Data\\Sandclock.dat", static_cast<uint16_t>(i - 1), 1000059 + i);
  // The clock starts on picture 7, the whole time left.
  Frame = Pictures;
  eng.iSpriteTextureSwap(Sprite, Frames[Pictures]);
  Phase = 0;
}

void TSandclock::Update() {
  Engine& eng = Game.Eng();
  // The picture is trunc(share × 7) + 1; a share outside (−1/7, 1) — time up,
  // or a zero or damaged total — names no picture and leaves the clock alone.
  const extended share = Game.TimeLeft / Game.TimeTotal * Pictures;
  if (share > -1 && share < Pictures) {
    // With 30 of 60 seconds left, share is 3.5, which truncates to 3, so picture 4.
    const int32_t f = static_cast<int32_t>(share) + 1;
    if (f > 0 && f != Frame) {
      eng.iSpriteTextureSwap(Sprite, Frames[Frame]);
      // Only a direct step from 3 to 2 sounds. A jump that skips picture 3 stays silent.
      if (Frame == 3 && f == 2 && Game.SoundOn()) eng.iSoundPlayNow(Game.OutOfTimeSound, 0);
      Frame = f;
      eng.iSpriteTextureSwap(Sprite, Frames[f]);
    }
  }
  if (Frame > 2) {
    eng.iSpriteColorSet(Sprite, 1, 1, 1, 1);
  } else {
    Phase += PulseStep;
    // Phase passes 2π after 63 steps of 0.1, so one pulse lasts 63 frames.
    if (Phase > FullTurn) Phase = 0;
    const float s = static_cast<float>(std::sin(Phase));
    eng.iSpriteColorSet(Sprite, 1, s, s, 1);
  }
}
