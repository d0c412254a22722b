#include "menus/menu_backdrop.h"

#include "shell/main_form.h"
#include "world/green_label.h"

void ShowMenuBackdrop(TMainForm& form) {
  form.Eng.iSpriteShow(form.MenuBackdrops[0]);
  if (form.GreenLabel) form.Eng.iSpriteShow(form.GreenLabel->Sprite);
  form.Eng.iSpriteShow(form.MenuBackdrops[1]);
  form.Eng.iSpriteShow(form.MenuBackdrops[2]);
  // Back from play: the loading picture stands while play's pictures make
  // room and the menus' come back.
  form.Eng.iSpriteRender(form.LoadingSprite, -1);
}

void HideMenuBackdrop(TMainForm& form) {
  for (int32_t backdrop : form.MenuBackdrops) form.Eng.iSpriteHide(backdrop);
  if (form.GreenLabel) form.Eng.iSpriteHide(form.GreenLabel->Sprite);
}
