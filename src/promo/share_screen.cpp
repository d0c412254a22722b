/*
 * Runs the promotion screen on the form's engine. LoadConfig parses the configuration and builds a
 * background sprite and three sprites per button. Each frame, UpdateButtons marks the buttons
 * under the pointer. HandleFrame then uses those marks for clicks, handles keys, shows one sprite
 * per button and counts down. Valid, set by LoadConfig, gates both per-frame calls.
 */
#include "promo/share_screen.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "menus/text_input.h"
#include "promo/go_to_link.h"
#include "shell/main_form.h"

namespace {
constexpr const char* kConfig = "wdata\\config.ini";
constexpr const char* kModel = "data\\Sprite.x";
}  // namespace

int32_t TShareScreen::PictureSprite(const std::string& picture, const TPixelRect& rect) {
  Engine& eng = Form.Eng;
  int32_t sprite = eng.iSpriteCreate(kModel, Form.MainCamera);
  eng.iSpriteTextureSet(sprite, eng.iTextureCreate(picture));
  // Pixels become world units: the centre over 25, shifted so pixel (400, 300) is the origin with
  // y upward. The scale is size times 0.625 over 25. A full 800 x 600 rectangle lands at (0, 0)
  // with scale (20, 15), the background's values.
  eng.iSpriteLocationSet(sprite, Vec2f{static_cast<float>((rect.X + rect.Width / 2) / 25.0 - 16),
                                       static_cast<float>((600 - rect.Y - rect.Height / 2) / 25.0 - 12)});
  eng.iSpriteScaleSet(sprite, Vec2f{static_cast<float>(rect.Width * 0.625 / 25),
                                    static_cast<float>(rect.Height * 0.625 / 25)});
  return sprite;
}

void TShareScreen::LoadConfig() {
  // This is cleared first, so any read or parse failure leaves the screen invalid, and the next
  // UpdateButtons ends the program.
  Valid = false;
  auto bytes = Form.Folder.ReadFile(kConfig);
  if (!bytes) return;
  auto config = ParsePromoConfig(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                                 [this](const std::string& path) { return Form.Folder.Exists(path); });
  if (!config) return;
  Valid = true;

  Engine& eng = Form.Eng;
  BackgroundFile = config->Background;
  Background = eng.iSpriteCreate(kModel, Form.MainCamera);
  eng.iSpriteTextureSet(Background, eng.iTextureCreate(BackgroundFile));
  eng.iSpriteLocationSet(Background, Vec2f{0, 0});
  eng.iSpriteScaleSet(Background, Vec2f{20, 15});

  ButtonCount = static_cast<int32_t>(config->Buttons.size());
  for (const TPromoButtonConfig& c : config->Buttons) {
    TButton button;
    button.Target = c.Target;
    button.HoverRect = c.HoverRect;
    button.NormalRect = c.NormalRect;
    button.DisabledRect = c.DisabledRect;
    button.HoverSprite = PictureSprite(c.HoverPicture, c.HoverRect);
    button.NormalSprite = PictureSprite(c.NormalPicture, c.NormalRect);
    button.DisabledSprite = PictureSprite(c.DisabledPicture, c.DisabledRect);
    // A countdown that starts at 0 or below has already run out: the exit
    // button is usable at once instead of never.
    button.Enabled = !button.IsExit() || config->CountdownStart <= 0;
    Buttons.push_back(button);
  }
  Countdown = config->CountdownStart;
  CounterX = config->CounterX;
  CounterY = config->CounterY;
  for (int c = 0; c < 3; ++c) CounterColor[c] = config->CounterColor[c];
  SizeGiven = config->SizeGiven;
  CounterSize = config->CounterSize;
}

void TShareScreen::UpdateButtons() {
  if (!Valid) {
    // Without a valid configuration the program ends with the engine.
    Form.Eng.iExit();
    Form.CloseForm();
    return;
  }
  double x = 0, y = 0;
  const bool inside = Form.PointerPosition(x, y);
  if (inside) Form.Eng.iSpriteLocationSet(Form.CursorSprite, Vec2f{static_cast<float>(x), static_cast<float>(y)});
  // This inverts the sprite placement: x -16 gives pixel 0 and x 16 gives 800; y 12 gives 0 and y
  // -12 gives 600.
  const int32_t px = static_cast<int32_t>(std::trunc((x + 16) / 32 * 800));
  const int32_t py = static_cast<int32_t>(std::trunc((12 - y) / 24 * 600));
  for (TButton& button : Buttons) {
    const TPixelRect& r = button.NormalRect;
    // The hover test uses the normal rectangle, edges included, whatever picture is shown.
    button.Hovered = inside && r.X <= px && px <= r.X + r.Width && r.Y <= py && py <= r.Y + r.Height;
  }
  if (!inside) return;
  // Focus is dropped only when the pointer reaches another pixel; the first frame inside just
  // records the position.
  if (lastPointer_ && *lastPointer_ != std::pair{px, py}) FocusedButton = -1;
  lastPointer_ = std::pair{px, py};
}

void TShareScreen::MoveFocus(bool right) {
  if (Buttons.empty()) return;
  // Across the screen: by the left edge, then the top.
  std::vector<int32_t> order(Buttons.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](int32_t a, int32_t b) {
    const TPixelRect &ra = Buttons[static_cast<size_t>(a)].NormalRect, &rb = Buttons[static_cast<size_t>(b)].NormalRect;
    return ra.X != rb.X ? ra.X < rb.X : ra.Y < rb.Y;
  });
  const auto at = std::find(order.begin(), order.end(), FocusedButton);
  const int32_t count = static_cast<int32_t>(order.size());
  int32_t next = 0;
  if (at == order.end())
    next = right ? 0 : count - 1;
  else
    next = (static_cast<int32_t>(at - order.begin()) + (right ? 1 : count - 1)) % count;
  FocusedButton = order[static_cast<size_t>(next)];
}

bool TShareScreen::Press(const TButton& button) {
  if (!button.IsExit()) {
    OpenLink(Form, button.Target);
    return false;
  }
  // File buttons open their file whatever Enabled says; only the exit button waits for it.
  if (!button.Enabled) return false;
  Form.Interrupt(3);
  return true;
}

bool TShareScreen::HandleKeys() {
  Engine& eng = Form.Eng;
  if (eng.iKeyClick(LeftKey)) MoveFocus(false);
  if (eng.iKeyClick(RightKey)) MoveFocus(true);
  const bool focused = FocusedButton >= 0 && FocusedButton < static_cast<int32_t>(Buttons.size());
  // Short-circuit evaluation means Press runs only when a button is focused and Enter was clicked
  // this frame.
  return focused && eng.iKeyClick(Keys::Enter) && Press(Buttons[static_cast<size_t>(FocusedButton)]);
}

void TShareScreen::HandleFrame() {
  if (!Valid) return;
  Engine& eng = Form.Eng;
  // Keys come before clicks, and once the game has ended nothing more is drawn this frame.
  if (HandleKeys()) return;
  if (eng.iMouseButtonClick(0)) {
    for (const TButton& button : Buttons)
      if (button.Hovered && Press(button)) return;
  }
  eng.iSpriteShow(Background);
  for (size_t i = 0; i < Buttons.size(); ++i) {
    const TButton& button = Buttons[i];
    eng.iSpriteHide(button.HoverSprite);
    eng.iSpriteHide(button.NormalSprite);
    eng.iSpriteHide(button.DisabledSprite);
    // Focus lights a button as hovering does, but only enabled buttons light up; a disabled file
    // button shows its normal picture.
    const bool lit = button.Hovered || static_cast<int32_t>(i) == FocusedButton;
    if (button.Enabled)
      eng.iSpriteShow(lit ? button.HoverSprite : button.NormalSprite);
    else
      eng.iSpriteShow(button.IsExit() ? button.DisabledSprite : button.NormalSprite);
  }
  // The countdown drops by 0.013 per frame while positive. At zero or below, every exit button is
  // enabled and no number is printed.
  if (Countdown > 0) Countdown -= 0.013L;
  if (Countdown <= 0) {
    for (TButton& button : Buttons)
      if (button.IsExit()) button.Enabled = true;
    return;
  }
  // The number shown is the integer part plus one: 9.99 shows 10 and 0.005 shows 1, so 0 never
  // appears.
  const auto n = static_cast<int64_t>(std::trunc(Countdown + 1));
  // Colour bytes are divided by 256. The 0.04 factor below is one over 25, the same pixel-to-world
  // factor the sprites use.
  eng.iPrintColorSet(CounterColor[0] / 256.0f, CounterColor[1] / 256.0f, CounterColor[2] / 256.0f, 1);
  eng.iPrint(std::to_string(n),
             Vec2f{static_cast<float>(CounterX * 0.04 - 16), static_cast<float>(12.2 - CounterY * 0.04)},
             Vec2f{static_cast<float>(CounterSize * 0.06), static_cast<float>(CounterSize * 0.06)}, 2,
             Form.TextFont);
}
