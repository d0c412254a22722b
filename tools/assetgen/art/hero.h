#pragma once
// The hero: a small cosmonaut in a white suit and a round helmet.
#include <cairo.h>

#include <vector>

#include "output_files.h"

struct HeroPose {
  enum class Kind { Standing, Walking, Jumping, Waving, Dizzy };
  Kind Pose = Kind::Standing;
  double Breath = 0;  // standing: chest lift, 0..1
  double Eyes = 1;    // 1 open .. 0 closed
  int Step = 0;       // walking: frame 0..3 of the cycle (0 is also the airborne pose)
};

// Draws the hero in the 100 x 100 sprite design space, boots on y = 84,
// facing the viewer (standing and the spare poses) or walking to the right.
void DrawHero(cairo_t* cr, const HeroPose& pose);

// Cosmonaut.dat: 0-3 standing, 4-7 walking left, 8-11 walking right, 12-14
// spare poses (jump, wave, dizzy).
std::vector<Bytes> CosmonautPack();
