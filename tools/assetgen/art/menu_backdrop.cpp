#include "menu_backdrop.h"

#include "canvas.h"
#include "creatures.h"
#include "hero.h"
#include "ink.h"
#include "scenery.h"
#include "shapes.h"

void DrawMenuSky(cairo_t* cr) {
  Sky(cr, 0, 0, 800, 600, {Rgb::Hex(0x0C0A2A), Rgb::Hex(0x24185C), Rgb::Hex(0x4A2682), Rgb::Hex(0x7A3A8E)});
  Nebula(cr, 640, 190, 260, Palette::Magenta, 3, 0.28);
  Nebula(cr, 170, 380, 230, Palette::Cyan, 4, 0.2);
  Stars(cr, 0, 0, 800, 520, 240, 5);
  // The banner covers the top fifth and the items the middle: the planets
  // sit beside the items.
  Planet(cr, 705, 235, 48, Rgb::Hex(0xFF8A5C), -0.35);
  Planet(cr, 90, 210, 18, Palette::Teal);
  Hills(cr, 800, 600, 520, 70, 6, 6, Rgb::Hex(0x3A2370), Rgb::Hex(0x2A1850));
  Hills(cr, 800, 600, 575, 45, 8, 7, Rgb::Hex(0x231545), Rgb::Hex(0x150C2E));
  Crystals(cr, 20, 800, 590, 0.8, 8);
}

namespace {
// The ground mound the decorations stand on: its crest through the points,
// filled down past the picture's bottom edge.
void Mound(cairo_t* cr, const std::vector<Pt>& crest, double bottom) {
  cairo_new_path(cr);
  SmoothOpen(cr, crest);
  cairo_line_to(cr, crest.back().x, bottom);
  cairo_line_to(cr, crest.front().x, bottom);
  cairo_close_path(cr);
  Ink(cr, Rgb::Hex(0x5A3A9A), kOutline, Light::Vertical);
}

// Lower left: the four creatures on a hillock. The sprite is 20.48 x 10.24
// units at (-9.5, -10): its part on screen is x 36..200 of 200 and y above
// 69, and the menu's lower items' lettering starts near x 150.
Bytes LowerLeft() {
  Canvas canvas(1024, 512, 200, 100);
  cairo_t* cr = canvas.Cr();
  Mound(cr, {{-5, 64}, {40, 58}, {90, 56}, {130, 60}, {150, 72}, {160, 110}}, 110);
  AlienPlant(cr, 42, 58, 0.6, Palette::Magenta, -6);
  AlienPlant(cr, 143, 66, 0.5, Palette::Yellow, 5);
  struct Placed {
    CreatureKind Kind;
    double X, Ground;
  };
  for (const Placed& p :
       {Placed{CreatureKind::Snail, 58, 57.5}, Placed{CreatureKind::Hedgehog, 80, 56.5},
        Placed{CreatureKind::Caterpillar, 103, 57}, Placed{CreatureKind::Fish, 127, 59.5}}) {
    SavedState saved(cr);
    cairo_translate(cr, p.X, p.Ground);
    cairo_scale(cr, 0.62, 0.62);
    cairo_translate(cr, -50, -68.5);
    DrawCreature(cr, p.Kind, false, 0);
  }
  return canvas.EncodePng();
}

// Lower right: the hero waving from a hill. The sprite is 10.24 units square
// at (12, -8): its part on screen is x 10..89, y above 89 (of 100).
Bytes LowerRight() {
  Canvas canvas(512, 512, 100, 100);
  cairo_t* cr = canvas.Cr();
  Mound(cr, {{0, 84}, {25, 74}, {50, 70}, {75, 72}, {100, 80}, {110, 100}}, 110);
  Crystals(cr, 70, 90, 75, 0.35, 9);
  AlienPlant(cr, 24, 75, 0.4, Palette::Cyan, 4);
  SavedState saved(cr);
  cairo_translate(cr, 50, 70.5);
  cairo_scale(cr, 0.62, 0.62);
  cairo_translate(cr, -50, -84);
  DrawHero(cr, {HeroPose::Kind::Waving, 0.6, 1, 0});
  return canvas.EncodePng();
}

Bytes Backdrop() {
  Canvas canvas(800, 600, Canvas::Alpha::Opaque);
  DrawMenuSky(canvas.Cr());
  return canvas.EncodePng();
}
}  // namespace

std::vector<Bytes> BackgroundPack() { return {LowerLeft(), LowerRight(), Backdrop()}; }
