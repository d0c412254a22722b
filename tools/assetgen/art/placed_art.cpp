/*
 * Wraps each figure's drawing call in save, transform and restore. The figure's own design-unit
 * drawing then lands at a chosen spot and scale, and the caller's transform is left as it was.
 */
#include "placed_art.h"

#include "demutators.h"

namespace {
// The last translate applies to figure coordinates first, so design point (footX, footY) lands
// exactly on (x, y). At scale 2 with foot (50, 84) placed at (400, 330), design point (60, 84)
// goes to (420, 330).
void Place(cairo_t* cr, double x, double y, double scale, double footX, double footY) {
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -footX, -footY);
}
}  // namespace

void PlaceHero(cairo_t* cr, double x, double y, double scale, const HeroPose& pose) {
  cairo_save(cr);
  Place(cr, x, y, scale, 50, 84);
  DrawHero(cr, pose);
  cairo_restore(cr);
}

void PlaceCreature(cairo_t* cr, double x, double y, double scale, CreatureKind kind, bool moving, int frame) {
  cairo_save(cr);
  Place(cr, x, y, scale, 50, 68.5);
  DrawCreature(cr, kind, moving, frame);
  cairo_restore(cr);
}

void PlaceStation(cairo_t* cr, double x, double y, double scale, CreatureKind kind, int opening) {
  cairo_save(cr);
  Place(cr, x, y, scale, 50, 80);
  DrawDemutator(cr, kind, opening);
  cairo_restore(cr);
}

void PlaceEnemy(cairo_t* cr, double x, double y, double scale, EnemyKind kind, EnemyAction action,
                int frame) {
  // One foot height for each EnemyKind value, in the enum's order. Croc alone is centred at x 100
  // instead of 50.
  const double feet[4] = {51.5, 70.5, 70.5, 64.6};
  cairo_save(cr);
  Place(cr, x, y, scale, kind == EnemyKind::Croc ? 100 : 50, feet[static_cast<int>(kind)]);
  DrawEnemy(cr, kind, action, frame);
  cairo_restore(cr);
}
