#pragma once
// The game's two songs, composed in code so the build can write them.
#include "audio/xm_module.h"

// sound/1.xm: the menus' song, calm and catchy (C major, 92 BPM).
XmModule ComposeMenuSong();
// sound/2.xm: the play song, lively (A minor, 140 BPM).
XmModule ComposeGameSong();
