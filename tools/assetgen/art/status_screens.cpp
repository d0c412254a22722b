/*
 * Renders the loading screen and the game-over banner as PNG bytes: each function builds its own
 * canvas, paints the background shapes, sizes its title with Lettering::FitSize so the text fits
 * the given width and height, draws it centred and encodes the result.
 */
#include "status_screens.h"

#include "canvas.h"
#include "hero.h"
#include "ink.h"
#include "lettering.h"
#include "menu_backdrop.h"
#include "shapes.h"

Bytes LoadingPicture(const FontBook& fonts) {
  Canvas canvas(800, 600, Canvas::Alpha::Opaque);
  cairo_t* cr = canvas.Cr();
  DrawMenuSky(cr);
  {
    SavedState saved(cr);
    // Translate, scale 2.2, then translate back by 50: the hero's point (50, 50) lands on (400,
    // 250), so a hero drawn around (50, 50) appears centred there at 2.2 times its size.
    cairo_translate(cr, 400, 250);
    cairo_scale(cr, 2.2, 2.2);
    cairo_translate(cr, -50, -50);
    DrawHero(cr, {HeroPose::Kind::Jumping, 0, 1, 0});
  }
  Lettering title(fonts, FontId::Title, Lettering::FitSize(fonts, FontId::Title, {"ЗАГРУЗКА..."}, 560, 60));
  title.DrawCentered(cr, "ЗАГРУЗКА...", 400, 430, {Palette::Yellow, Palette::Orange, 5, Palette::Ink, 5});
  return canvas.EncodePng();
}

Bytes GameOverPicture(const FontBook& fonts) {
  // Shown 720 x 320 over the playfield; drawn at twice that.
  Canvas canvas(1440, 640);
  cairo_t* cr = canvas.Cr();
  RoundRect(cr, 40, 150, 1360, 340, 80);
  Glow(cr, 720, 320, 700, Palette::Red, 0.25);
  // RoundRect only adds to the path, so the same rounded rectangle is added again before each
  // paint step, and each step gets its own copy of the shape.
  RoundRect(cr, 40, 150, 1360, 340, 80);
  FillVertical(cr, Rgb::Hex(0x2A1A5E), Rgb::Hex(0x150C35), 0.88);
  RoundRect(cr, 40, 150, 1360, 340, 80);
  Stroke(cr, Palette::Ink, 14);
  // A second, thinner red rim sits 12 pixels inside the ink outline, with a slightly smaller
  // corner radius.
  RoundRect(cr, 52, 162, 1336, 316, 70);
  Stroke(cr, Palette::Red, 6, 0.9);
  Lettering title(fonts, FontId::Title,
                  Lettering::FitSize(fonts, FontId::Title, {"ИГРА ОКОНЧЕНА"}, 1180, 150));
  title.DrawCentered(cr, "ИГРА ОКОНЧЕНА", 720, 320,
                     {Rgb::Hex(0xFFE066), Rgb::Hex(0xFF4A3A), 10, Palette::Ink, 8});
  return canvas.EncodePng();
}
