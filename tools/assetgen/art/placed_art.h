#pragma once
// The sprites' drawings placed into bigger pictures (help pages, the
// promotion screen) by where they stand and how big they are.
#include <cairo.h>

#include "bonuses.h"
#include "creatures.h"
#include "enemies.h"
#include "hero.h"

// Each puts the figure's feet (or, for pick-ups, its centre) on (x, y), one
// design unit drawn `scale` pixels.
void PlaceHero(cairo_t* cr, double x, double y, double scale, const HeroPose& pose);
void PlaceCreature(cairo_t* cr, double x, double y, double scale, CreatureKind kind, bool moving = false,
                   int frame = 0);
void PlaceStation(cairo_t* cr, double x, double y, double scale, CreatureKind kind, int opening);
void PlaceEnemy(cairo_t* cr, double x, double y, double scale, EnemyKind kind, EnemyAction action, int frame);
// Pick-ups are centred on (x, y); `draw` paints into the 100-unit design space.
template <typename Draw>
void PlaceCentred(cairo_t* cr, double x, double y, double scale, Draw draw) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -50, -50);
  draw(cr);
  cairo_restore(cr);
}
