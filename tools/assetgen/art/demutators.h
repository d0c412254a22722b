#pragma once
// The demutator stations: machines with a hatch that opens, each marked with
// its creature and its kind's colour.
#include <cairo.h>

#include <vector>

#include "creatures.h"
#include "output_files.h"

// Draws a station in the 100 x 100 sprite space; `opening` 0 closed .. 2 open.
// Its deck stands on y = 80, the caterpillar's (set one unit higher) on a
// column reaching down to y = 94.7.
void DrawDemutator(cairo_t* cr, CreatureKind kind, int opening);

// Demutators.dat: three pictures (closed, opening, open) per kind in the order
// hedgehog, caterpillar, fish, snail.
std::vector<Bytes> DemutatorPack();
