#pragma once
// What must hold after every frame, whatever the player did.
#include <string>

class TMainForm;

// The first broken invariant as a sentence, or "" when all hold:
// - the state byte is one of the listed states;
// - while a game runs (the engine has started and restored it), it has 0 to
//   3 lives;
// - data\records.dat is whole (160 bytes), its names fit their 10 places,
//   its scores run from best to worst, and it holds what the game shows;
// - data\settings.dat is whole (20 bytes);
// - a running engine never shows a screen with no way out: the promotion
//   screen's state has its screen, the waiting message a score thread, and
//   a lost game a timer that leads on from the game-over picture.
// `engineRunning`: the engine has started (and restored any saved game) and
// the form has not closed (closing stops its timers).
std::string BrokenInvariant(TMainForm& form, bool engineRunning);
