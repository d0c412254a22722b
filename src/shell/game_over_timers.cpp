// The game-over sequence: the game-over picture stays a second, then two more
// in GameOver, and the result goes to the name entry or the game back to the
// main menu.
#include "menus/main_menu.h"
#include "menus/menu_backdrop.h"
#include "menus/record_input_menu.h"
#include "session/game.h"
#include "shell/main_form.h"

namespace GS = GameStates;

void TMainForm::Timer6Timer() {
  Timer7.SetEnabled(true, Eng.TickCount());
  GameState = GS::GameOver;
  Timer6.SetEnabled(false, Eng.TickCount());
}

void TMainForm::Timer7Timer() {
  if (!RecordInputMenu->CheckForRecord()) {
    Game->HidePlayfield();
    ShowMenuBackdrop(*this);
    Game->NewGame();
    GameState = GS::MainMenu;
    MainMenu->Show();
    MenuMode = true;
    StopMusic();
    PlayMusic("1");
  }
  Timer7.SetEnabled(false, Eng.TickCount());
  Eng.iSpriteShow(CursorSprite);
}
