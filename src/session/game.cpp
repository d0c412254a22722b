/*
 * Builds a TGame bound to its form and forwards the engine, program folder, random source, sound
 * setting and main camera to the form's own members.
 */
#include "session/game.h"

#include "hero/hero.h"
#include "shell/main_form.h"
#include "world/bonus.h"
#include "world/demutator.h"
#include "world/enemy.h"
#include "world/freak.h"
#include "world/platform.h"
#include "world/sandclock.h"

TGame::TGame(TMainForm& form) : Form(form) {}

TGame::~TGame() = default;

Engine& TGame::Eng() const { return Form.Eng; }
const TProgramFolder& TGame::Folder() const { return Form.Folder; }
TRandom& TGame::Rng() const { return Form.Rng; }
bool TGame::SoundOn() const { return Form.SoundOn(); }
int32_t TGame::MainCamera() const { return Form.MainCamera; }
