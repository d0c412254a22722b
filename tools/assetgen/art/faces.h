#pragma once
// Eyes and mouths shared by the hero, the creatures and the enemies.
#include <cairo.h>

#include "color.h"

// A big friendly eye; `open` 1 is wide open, 0 a closed lid line. `lookX`,
// `lookY` (-1..1) move the pupil.
void CuteEye(cairo_t* cr, double cx, double cy, double r, const Rgb& iris, double open = 1.0,
             double lookX = 0, double lookY = 0);
// A hostile eye: yellow with a slit pupil under a frowning lid. `frown` > 0
// lowers the lid towards the face's middle; `inner` is -1 when the middle of
// the face lies to the left of the eye, +1 to the right.
void AngryEye(cairo_t* cr, double cx, double cy, double r, double frown, int inner,
              const Rgb& iris = Rgb::Hex(0xFFE14D));
// A crossed-out eye of a beaten enemy.
void DeadEye(cairo_t* cr, double cx, double cy, double r);
// A small happy mouth, `open` 0 a line, 1 a round laughing mouth.
void Smile(cairo_t* cr, double cx, double cy, double w, double open = 0);
// A row of sharp teeth along the segment (x0, y) - (x1, y), pointing down
// (`down` true) or up.
void Teeth(cairo_t* cr, double x0, double x1, double y, int count, double length, bool down);
// Round cheeks.
void Blush(cairo_t* cr, double cx, double cy, double r);
