#include "hud.h"

#include <cmath>

#include "canvas.h"
#include "hero.h"
#include "ink.h"
#include "shapes.h"

namespace {
// The frame sprite is 40.96 field units square (scale 25.6) centred on the
// field, so the 32 x 24 playfield is its middle; it is drawn in field units
// with y downwards.
constexpr double kFrameUnits = 40.96;

Bytes PlayfieldFrame() {
  Canvas canvas(2048, 2048, kFrameUnits, kFrameUnits);
  cairo_t* cr = canvas.Cr();
  cairo_translate(cr, kFrameUnits / 2, kFrameUnits / 2);
  // A soft shade behind the score line at the top.
  cairo_rectangle(cr, -16.5, -12.5, 33, 4.2);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, -12, 0, -8.3);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0.08, 0.06, 0.2, 0.55);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.08, 0.06, 0.2, 0);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  // The bezel: a rounded window cut out of a dark band around the edges.
  cairo_rectangle(cr, -17, -13, 34, 26);
  RoundRect(cr, -15.6, -11.6, 31.2, 23.2, 1.4);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_pattern_t* band = cairo_pattern_create_linear(0, -12, 0, 12);
  cairo_pattern_add_color_stop_rgb(band, 0, 0.20, 0.16, 0.42);
  cairo_pattern_add_color_stop_rgb(band, 1, 0.10, 0.08, 0.25);
  cairo_set_source(cr, band);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  RoundRect(cr, -15.6, -11.6, 31.2, 23.2, 1.4);
  Stroke(cr, Palette::Cyan, 0.12, 0.9);
  RoundRect(cr, -15.45, -11.45, 30.9, 22.9, 1.25);
  Stroke(cr, Palette::Cyan, 0.3, 0.18);
  // Rivets along the band.
  for (double x = -14; x <= 14.01; x += 4) {
    for (double y : {-11.8, 11.8}) {
      Circle(cr, x, y, 0.11);
      Fill(cr, Palette::Steel, 0.9);
    }
  }
  for (double y = -9; y <= 9.01; y += 4.5) {
    for (double x : {-15.8, 15.8}) {
      Circle(cr, x, y, 0.11);
      Fill(cr, Palette::Steel, 0.9);
    }
  }
  return canvas.EncodePng();
}

}  // namespace

void DrawLifeIcon(cairo_t* cr) {
  SavedState saved(cr);
  cairo_translate(cr, 50, 52);
  cairo_scale(cr, 1.5, 1.5);
  cairo_translate(cr, -50, -33);
  cairo_rectangle(cr, 0, 0, 100, 51.4);
  cairo_clip(cr);
  DrawHero(cr, HeroPose{});
}

void DrawSandclock(cairo_t* cr, double sand) {
  const Rgb sandColor = Rgb::Hex(0xFFB43A);
  auto glass = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 20);
    cairo_curve_to(cr, 30, 38, 46, 44, 47, 50);
    cairo_curve_to(cr, 46, 56, 30, 62, 30, 80);
    cairo_line_to(cr, 70, 80);
    cairo_curve_to(cr, 70, 62, 54, 56, 53, 50);
    cairo_curve_to(cr, 54, 44, 70, 38, 70, 20);
    cairo_close_path(cr);
  };
  glass();
  Fill(cr, Rgb::Hex(0xDFF4FF), 0.55);
  cairo_save(cr);
  glass();
  cairo_clip(cr);
  // Top bulb: the sand surface sinks towards the neck.
  if (sand > 0) {
    const double level = 48 - 26 * sand;
    cairo_rectangle(cr, 20, level, 60, 50 - level);
    Ink(cr, sandColor, 0, Light::Vertical);
  }
  // Bottom bulb: a heap that grows.
  const double heap = 78 - 24 * (1 - sand);
  if (sand < 1) {
    cairo_move_to(cr, 20, 82);
    cairo_line_to(cr, 20, heap + 6);
    cairo_curve_to(cr, 35, heap + 2, 45, heap - 2, 50, heap - 3);
    cairo_curve_to(cr, 55, heap - 2, 65, heap + 2, 80, heap + 6);
    cairo_line_to(cr, 80, 82);
    cairo_close_path(cr);
    Ink(cr, sandColor, 0, Light::Vertical);
  }
  if (sand > 0 && sand < 1) {
    cairo_move_to(cr, 50, 49);
    cairo_line_to(cr, 50, heap - 2);
    Stroke(cr, sandColor.Darker(0.1), 2.2);
  }
  cairo_restore(cr);
  glass();
  Stroke(cr, Palette::Ink, 2.6);
  Gloss(cr, 37, 30, 3, 7, 0.8);
  Gloss(cr, 37, 70, 3, 6, 0.6);
  // Frame: caps and posts.
  for (double y : {12.0, 80.0}) {
    RoundRect(cr, 22, y, 56, 8, 3);
    Ink(cr, Rgb::Hex(0xB0642E), kOutline, Light::Vertical);
  }
  for (double x : {25.0, 75.0}) {
    cairo_move_to(cr, x, 20);
    cairo_line_to(cr, x, 80);
    SetSource(cr, Palette::Ink);
    cairo_set_line_width(cr, 5.2);
    cairo_stroke_preserve(cr);
    SetSource(cr, Rgb::Hex(0xD98A48));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

namespace {
template <typename Draw>
Bytes Icon(Draw draw) {
  // Shown 64 pixels wide at 800 x 600 (scale 1.6); drawn at twice that.
  Canvas canvas(128, 128, 100, 100);
  draw(canvas.Cr());
  return canvas.EncodePng();
}
}  // namespace

std::vector<Bytes> InterfacePack() { return {PlayfieldFrame(), Icon(DrawLifeIcon)}; }

std::vector<Bytes> SandclockPack() {
  std::vector<Bytes> images;
  for (int i = 0; i < 7; ++i) images.push_back(Icon([i](cairo_t* cr) { DrawSandclock(cr, i / 6.0); }));
  return images;
}
