/*
 * Runs the help screen: a frame with eight picture pages, one shown at a time, and three text
 * buttons below. Init creates all the sprites hidden, Open shows the frame at page 1, and
 * DrawButtons reprints the buttons each frame in the colours of FocusedButton. Keys move the focus
 * and press the focused button, clicks press a button directly, and PressButton turns the page or
 * closes the screen.
 */
#include "menus/help_menu.h"

#include <string>

#include "engine/cp866.h"
#include "menus/main_menu.h"
#include "menus/menu_colors.h"
#include "menus/menu_feedback.h"
#include "menus/pointer_box.h"
#include "menus/text_input.h"
#include "session/art_pack.h"
#include "shell/main_form.h"

namespace GS = GameStates;

void THelpMenu::Init() {
  Engine& eng = Form.Eng;
  Backdrop = CreateFormSprite(Form, 1, Vec2f{16, 12});
  for (int k = 1; k <= PageCount; ++k) {
    // Page k takes its picture from the numbered file, e.g. page 3 from data\over3.png; slot 0 of
    // PageSprites stays unused.
    std::string picture = "data\\over" + std::to_string(k) + ".png";
    PageSprites[k] = CreateImageSprite(eng, "data\\sprite.x", picture, 10, 7);
    eng.iSpriteLocationSet(PageSprites[k], Vec2f{0, -1});
  }
  FocusedButton = 1;
  Page = 1;
}

void THelpMenu::Open() {
  Form.Eng.iSpriteShow(Backdrop);
  Page = 1;
  Form.Eng.iSpriteShow(PageSprites[Page]);
}

void THelpMenu::Hide() {
  Form.Eng.iSpriteHide(Backdrop);
  for (int k = 1; k <= PageCount; ++k) Form.Eng.iSpriteHide(PageSprites[k]);
}

void THelpMenu::Close() {
  Form.Eng.iPrintsHide();
  Hide();
  Form.MainMenu->Show();
  Form.GameState = GS::MainMenu;
}

void THelpMenu::MoveFocus(bool left) {
  // Focus wraps both ways: left from button 1 goes to 3, right from 3 back to 1.
  if (left)
    FocusedButton = FocusedButton <= 1 ? 3 : FocusedButton - 1;
  else
    FocusedButton = FocusedButton >= 3 ? 1 : FocusedButton + 1;
  PlayMenuChange(Form);
}

void THelpMenu::TurnPage(bool back) {
  // Pages wrap the same way: back from page 1 shows page 8.
  if (back)
    Page = Page <= 1 ? PageCount : Page - 1;
  else
    Page = Page >= PageCount ? 1 : Page + 1;
  ShowOnlyPage();
}

void THelpMenu::ShowOnlyPage() {
  // Hides all eight pages, not only the previous one, before showing the current.
  for (int k = 1; k <= PageCount; ++k) Form.Eng.iSpriteHide(PageSprites[k]);
  Form.Eng.iSpriteShow(PageSprites[Page]);
}

void THelpMenu::DrawButtons() {
  struct TButton {
    const char* Text;
    Vec2f At;
  };
  static constexpr TButton kButtons[] = {
      {"ПРЕДЫДУЩАЯ", {-5.0f, -7.0f}}, {"СЛЕДУЮЩАЯ", {-0.4f, -7.0f}}, {"НАЗАД", {3.7f, -7.0f}}};
  Engine& eng = Form.Eng;
  eng.iPrintsHide();
  for (uint8_t b = 1; b <= 3; ++b) {
    SetPrintColor(eng, FocusColor(b == FocusedButton));
    eng.iPrint(Cp866(kButtons[b - 1].Text), kButtons[b - 1].At, Vec2f{0.25f, 0.5f}, 0.1f, Form.TitleFont);
  }
}

void THelpMenu::PressButton(uint8_t button) {
  if (button == 1) TurnPage(true);
  if (button == 2) TurnPage(false);
  if (button == 3) Close();
}

void THelpMenu::HandleKeys() {
  Engine& eng = Form.Eng;
  if (eng.iKeyClick(RightKey)) MoveFocus(false);
  if (eng.iKeyClick(LeftKey)) MoveFocus(true);
  if (eng.iKeyClick(Keys::Enter)) PressButton(FocusedButton);
  if (Form.GameState != GS::Help) return;  // back already pressed
  if (eng.iKeyClick(Keys::Escape)) Close();
}

uint8_t THelpMenu::ButtonAt(double x, double y) {
  // Three boxes side by side under the labels printed at y -7.
  return BoxAt({{-5, -0.5, -8, -6}, {0.3, 2.8, -8, -6}, {3.5, 6, -8, -6}}, x, y);
}

void THelpMenu::HandlePointer(double x, double y) {
  // The change sound plays only when the pointer enters another button.
  if (uint8_t button = ButtonAt(x, y); button != 0 && button != FocusedButton) {
    FocusedButton = button;
    PlayMenuChange(Form);
  }
}

void THelpMenu::HandleClick(double x, double y) {
  if (uint8_t button = ButtonAt(x, y)) PressButton(button);
}
