#pragma once
// The four creatures the hero rescues: cute mutant hedgehogs, caterpillars,
// fish and snails. Designed in the 100 x 100 sprite space, feet on y = 68.5
// (the creature's box sits 0.1 above its platform), facing right.
#include <cairo.h>

#include <vector>

#include "output_files.h"

enum class CreatureKind { Hedgehog, Caterpillar, Fish, Snail };

// `moving` picks the following (walking) animation, `frame` its picture.
void DrawCreature(cairo_t* cr, CreatureKind kind, bool moving, int frame);

// hedgehog.dat (rest 0-2, move 3-5), caterpillar.dat (rest left 0-3, move
// left 4-7, rest right 8-11, move right 12-15), fish.dat and snail.dat (rest
// left 0-2, move left 3-5, rest right 6-8, move right 9-11).
std::vector<Bytes> CreaturePack(CreatureKind kind);
