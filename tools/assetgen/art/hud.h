#pragma once
// The playfield's own pictures: the frame drawn over the whole playfield, the
// life icon and the sand clock.
#include <cairo.h>

#include <vector>

#include "output_files.h"

// In the 100 x 100 sprite design space: the hero's helmet, about half as
// wide as the icon (the icons overlap on the playfield).
void DrawLifeIcon(cairo_t* cr);
// An hourglass; `sand` 0..1 is how much sand is still in the top bulb.
void DrawSandclock(cairo_t* cr, double sand);

// Interface.dat: 0 the playfield frame (transparent where the play shows),
// 1 the life icon.
std::vector<Bytes> InterfacePack();
// Sandclock.dat: 7 pictures, 0 with the top bulb empty .. 6 with it full.
std::vector<Bytes> SandclockPack();
