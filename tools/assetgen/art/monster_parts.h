#pragma once
// Pieces the monsters share: horns, claws, toothy mouths, knock-out stars.
#include <cairo.h>

#include "color.h"

// A curved horn from its base (bx, by), `length` long, leaning `lean` degrees.
void Horn(cairo_t* cr, double bx, double by, double length, double lean);
// A round foot with three claws, resting on `ground`.
void ClawFoot(cairo_t* cr, double cx, double ground, double width, const Rgb& color);
// A wide-open maw: dark inside, teeth above and below; `open` 0 shut .. 1 wide.
void Maw(cairo_t* cr, double cx, double cy, double width, double height, double open);
// Stars circling over a knocked-out monster.
void KnockoutStars(cairo_t* cr, double cx, double cy, double radius, double turn);
