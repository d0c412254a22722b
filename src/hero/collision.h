#pragma once
// The one overlap test of the game, shared by the hero, platforms, creatures,
// stations, bonuses and enemies.
#include "engine/binary_record.h"

// An axis-aligned box; y grows upwards, so Top > Bottom.
struct TCollisionBox {
  double Top = 0;
  double Left = 0;
  double Bottom = 0;
  double Right = 0;
};

// The box around a centre with the given half extents. The sums are made in
// extended precision and only then stored as doubles, so boundary cases land
// where the objects' extended positions put them.
TCollisionBox BoxAround(extended x, extended y, extended halfWidth, extended halfHeight);

// True when a corner of one box lies inside the other or on its border.
// Boxes crossing like a plus sign, neither holding a corner of the other, do
// not intersect; boxes touching along an edge or at a corner do.
bool BoxesIntersect(const TCollisionBox& a, const TCollisionBox& b);
