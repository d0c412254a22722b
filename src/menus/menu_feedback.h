#pragma once
// Pictures and sounds every menu screen uses.
#include <cstdint>

#include "engine/engine.h"

class TMainForm;

// A frame picture of "data\Forms.dat" on a sprite at the centre of the field
// (hidden): 0 options, 1 help, 2 records and name entry, 3 dialog.
int32_t CreateFormSprite(TMainForm& form, uint16_t image, Vec2f scale);

// The click of a changed selection, started afresh, when sound is on.
void PlayMenuChange(TMainForm& form);
// The same, but left alone while it is still playing.
void PlayMenuChangeUnlessPlaying(TMainForm& form);
