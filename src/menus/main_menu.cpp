/*
 * Draws and drives the six-item main menu. Each item has a plain sprite and a highlight sprite at
 * the same height, and HighlightLevels hold the highlight sprites' opacity. The selection moves
 * with the jump and down keys or the pointer, and Enter or a click hands the item to RunItem,
 * which opens the matching screen and sets GameState; the main menu stays on screen beneath
 * options, records, help and the quit dialog.
 */
#include "menus/main_menu.h"

#include "engine/shell.h"
#include "menus/exit_menu.h"
#include "menus/help_menu.h"
#include "menus/link_restart.h"
#include "menus/menu_backdrop.h"
#include "menus/menu_feedback.h"
#include "menus/options_menu.h"
#include "menus/pointer_box.h"
#include "menus/records_menu.h"
#include "menus/text_input.h"
#include "session/art_pack.h"
#include "session/game.h"
#include "shell/main_form.h"

namespace GS = GameStates;

namespace {
// Heights of items 1 to 6, top to bottom; place 0 is unused.
constexpr float kItemY[TMainMenu::ItemCount + 1] = {0, 3.5f, 0.9f, -1.7f, -4.4f, -7.0f, -9.7f};

int32_t CreateItemSprite(TMainForm& form, uint16_t image, int32_t key, float y) {
  Engine& eng = form.Eng;
  int32_t sprite = eng.iSpriteCreate("data\\sprite.x", form.MainCamera);
  eng.iSpriteTextureSwap(sprite, LoadPackTexture(eng, form.Folder, "data\\MainMenu.dat", image, key));
  eng.iSpriteScaleSet(sprite, Vec2f{10, 2});
  eng.iSpriteLocationSet(sprite, Vec2f{-0.1f, y});
  return sprite;
}
}  // namespace

void TMainMenu::Init() {
  for (int k = 1; k <= ItemCount; ++k)
    ItemSprites[k] = CreateItemSprite(Form, static_cast<uint16_t>(2 * (k - 1)), 1000009 + k, kItemY[k]);
  for (int k = 1; k <= ItemCount; ++k)
    HighlightSprites[k] =
        CreateItemSprite(Form, static_cast<uint16_t>(2 * (k - 1) + 1), 1000015 + k, kItemY[k]);
  Selected = 1;
  for (int k = 1; k <= ItemCount; ++k) {
    // The start fades item 2 out while item 1 fades in.
    HighlightLevels[k] = k == 2 ? 1.0 : 0.0;
    Form.Eng.iSpriteColorSet(HighlightSprites[k], 1, 1, 1, static_cast<float>(HighlightLevels[k]));
  }
}

void TMainMenu::Show() {
  for (int k = 1; k <= ItemCount; ++k) Form.Eng.iSpriteShow(ItemSprites[k]);
  for (int k = 1; k <= ItemCount; ++k) Form.Eng.iSpriteShow(HighlightSprites[k]);
}

void TMainMenu::Hide() {
  for (int k = 1; k <= ItemCount; ++k) Form.Eng.iSpriteHide(ItemSprites[k]);
  for (int k = 1; k <= ItemCount; ++k) Form.Eng.iSpriteHide(HighlightSprites[k]);
}

// Selection wraps: up from item 1 goes to 6, down from 6 to 1.
void TMainMenu::MoveSelection(bool up) {
  if (up)
    Selected = Selected <= 1 ? ItemCount : Selected - 1;
  else
    Selected = Selected >= ItemCount ? 1 : Selected + 1;
  PlayMenuChange(Form);
}

void TMainMenu::HandleKeys() {
  Engine& eng = Form.Eng;
  if (eng.iKeyClick(JumpKey)) {
    MoveSelection(true);
    Hide();
    Show();
  }
  if (eng.iKeyClick(DownKey)) {
    MoveSelection(false);
    Hide();
    Show();
  }
  // An item that leaves the menu ends the menu's keys for this frame: an Esc
  // in the same frame must not ask to quit from the screen just opened.
  if (eng.iKeyClick(Keys::Enter)) RunItem(Selected);
  if (Form.GameState != GS::MainMenu) return;
  if (eng.iKeyClick(Keys::Escape)) OpenQuitDialog();
}

uint8_t TMainMenu::ItemAt(double x, double y) {
  // Each box spans one item's height: item 1 covers y 2 to 5 around its 3.5, item 6 covers y -11
  // to -8.5 around its -9.7.
  return BoxAt({{-6, 6, 2, 5},
                {-4, 4, -0.5, 2},
                {-6, 6, -3, -0.5},
                {-3, 3, -5.5, -3},
                {-6, 6, -8.5, -5.5},
                {-3, 3, -11, -8.5}},
               x, y);
}

void TMainMenu::HandlePointer(double x, double y) {
  if (uint8_t item = ItemAt(x, y); item != 0 && item != Selected) {
    Selected = item;
    PlayMenuChange(Form);
  }
  Hide();
  Show();
}

void TMainMenu::HandleClick(double x, double y) {
  if (uint8_t item = ItemAt(x, y)) RunItem(item);
}

void TMainMenu::RunItem(uint8_t item) {
  switch (item) {
    case 1: StartNewGame(); break;
    case 2: OpenOptions(); break;
    case 3: OpenRecords(); break;
    case 4: OpenHelp(); break;
    case 5: OpenMoreGames(); break;
    case 6: OpenQuitDialog(); break;
    default: break;
  }
}

void TMainMenu::StartNewGame() {
  Engine& eng = Form.Eng;
  eng.iSpriteHide(Form.CursorSprite);
  Hide();
  eng.iPrintsHide();
  Form.GameState = GS::LevelStart;
  HideMenuBackdrop(Form);
  Form.StopMusic("1");
  // Resources are created on the first start only and reused afterwards.
  if (!Form.Game->ResourcesCreated) Form.Game->CreateResources();
  Form.HelpMenu->Hide();
  Form.OptMenu->Hide();
  Form.RecordsMenu->Hide();
  Form.MenuMode = false;
}

void TMainMenu::OpenOptions() {
  Hide();
  Show();
  Form.OptMenu->Show();
  Form.GameState = GS::Options;
  // The options screen gets a fresh copy of the settings each time it opens.
  Form.OptMenu->OptionsCopy = Form.Settings;
}

void TMainMenu::OpenRecords() {
  Hide();
  Show();
  Form.RecordsMenu->Show();
  Form.GameState = GS::Records;
}

void TMainMenu::OpenHelp() {
  Hide();
  Show();
  Form.HelpMenu->Open();
  Form.GameState = GS::Help;
}

void TMainMenu::OpenMoreGames() {
  // In a window the link opens at once beside the minimised game; full screen goes through a
  // restart instead.
  if (Form.Windowed()) {
    Form.Eng.WindowMinimise();
    Form.Desktop.OpenFile(Form.Folder.Resolve("moregames.url"));
    return;
  }
  RestartToOpenLink(Form, RestartLink::PlayLink);
}

void TMainMenu::OpenQuitDialog() {
  Hide();
  Show();
  Form.ExitMenu->Show();
  // The quit dialog appears over the menu, which stays visible behind it.
  Form.GameState = GS::ConfirmQuit;
}
