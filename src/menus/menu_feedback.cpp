#include "menus/menu_feedback.h"

#include "session/art_pack.h"
#include "shell/main_form.h"

int32_t CreateFormSprite(TMainForm& form, uint16_t image, Vec2f scale) {
  Engine& eng = form.Eng;
  int32_t sprite = eng.iSpriteCreate("data\\sprite.x", form.MainCamera);
  // Each frame picture gets a texture of its own: the four share no pixels,
  // and one shared key would dress every frame in the first one loaded.
  eng.iSpriteTextureSwap(sprite, LoadPackTexture(eng, form.Folder, "data\\Forms.dat", image, 0));
  eng.iSpriteScaleSet(sprite, scale);
  eng.iSpriteLocationSet(sprite, Vec2f{0, 0});
  return sprite;
}

void PlayMenuChange(TMainForm& form) {
  if (form.SoundOn()) form.Eng.iSoundPlayNow(form.MenuChangeSound, 0);
}

void PlayMenuChangeUnlessPlaying(TMainForm& form) {
  if (form.SoundOn()) form.Eng.iSoundPlay(form.MenuChangeSound, 0);
}
