#pragma once
// The four hostile monsters that patrol the platforms.
#include <cairo.h>

#include <vector>

#include "output_files.h"

enum class EnemyKind { Chomper, Bouncer, Beetle, Croc };  // Enemy1 .. Enemy4
enum class EnemyAction { Walk, Eat, Die };

// Design space: 100 x 100 (the croc 200 x 100), walking to the right. The
// monsters' feet stand where their sprite's offset puts the platform: y 51.5
// (chomper), 70.5 (bouncer, beetle), 64.6 (croc).
void DrawEnemy(cairo_t* cr, EnemyKind kind, EnemyAction action, int frame);

// Enemy1.dat .. Enemy4.dat in the game's frame layout.
std::vector<Bytes> EnemyPack(EnemyKind kind);
