#pragma once
// The menus' backdrop: the starry sky behind every menu screen and the two
// decorations at its lower corners.
#include <cairo.h>

#include <vector>

#include "output_files.h"

// The full 800 x 600 space scene (also behind the loading picture).
void DrawMenuSky(cairo_t* cr);

// Background.dat: 0 the lower-left decoration (2:1), 1 the lower-right one
// (square), 2 the full-screen backdrop.
std::vector<Bytes> BackgroundPack();
