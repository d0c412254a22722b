/*
 * Draws the landing saucer back to front on a 512-pixel square canvas: the legs first, then the
 * underside with its hatch glow, the dome, and last the disc with its ring of lights, so each
 * later part covers the earlier ones. It returns the encoded PNG bytes.
 */
#include "ufo.h"

#include <cmath>
#include <numbers>

#include "canvas.h"
#include "ink.h"
#include "shapes.h"

Bytes UfoPicture() {
  // 10.24 units square, landing at the centre's y - 2.55: the feet at 75 %.
  Canvas canvas(512, 512, 100, 100);
  cairo_t* cr = canvas.Cr();
  // Each foot ellipse is centred at feet - 1.5 = 73.4 with a vertical radius of 1.6, so its bottom
  // reaches 75.0.
  const double feet = 74.9;
  // Landing legs.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 50 + side * 18, 60);
    cairo_line_to(cr, 50 + side * 30, feet - 2);
    SetSource(cr, Palette::Ink);
    cairo_set_line_width(cr, 4.2);
    // The wide ink pass keeps its path so the narrower steel pass follows the same line, which
    // leaves a dark edge of (4.2 - 2.2) / 2 = 1 unit on each side.
    cairo_stroke_preserve(cr);
    SetSource(cr, Palette::Steel);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    Ellipse(cr, 50 + side * 30, feet - 1.5, 5, 1.6);
    Ink(cr, Palette::Slate, 1.4);
  }
  // The underside with its glowing hatch.
  Ellipse(cr, 50, 58, 28, 7);
  Ink(cr, Palette::Slate, kOutline, Light::Vertical);
  Glow(cr, 50, 62, 16, Palette::Cyan, 0.6);
  Ellipse(cr, 50, 61, 9, 2.5);
  Ink(cr, Palette::Cyan.Lighter(0.4), 1.4);
  // The dome.
  cairo_new_sub_path(cr);
  // In cairo's y-down space, the arc from pi to 2 pi is the upper half of the circle; closing the
  // path draws the flat base.
  cairo_arc(cr, 50, 48, 21, std::numbers::pi, 2 * std::numbers::pi);
  cairo_close_path(cr);
  cairo_save(cr);
  // The clip keeps the gradient fill inside the dome. After the restore, the half-circle is added
  // again for the outline stroke.
  cairo_clip_preserve(cr);
  FillVertical(cr, Rgb::Hex(0xBFF3FF), Rgb::Hex(0x4FB8E8), 0.85);
  cairo_restore(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 50, 48, 21, std::numbers::pi, 2 * std::numbers::pi);
  cairo_close_path(cr);
  Stroke(cr, Palette::Ink, kOutline);
  Gloss(cr, 41, 36, 6, 4, 0.9);
  Gloss(cr, 58, 42, 3, 2, 0.6);
  // The disc with its ring of lights.
  Ellipse(cr, 50, 51, 45, 10.5);
  Ink(cr, Rgb::Hex(0xC9D2EA), kOutline, Light::Vertical);
  Ellipse(cr, 50, 49, 38, 4);
  Fill(cr, Palette::White, 0.5);
  const Rgb lights[] = {Palette::Red, Palette::Yellow, Palette::Green, Palette::Cyan, Palette::Magenta};
  for (int i = 0; i < 9; ++i) {
    // The nine lights run from 0.1 pi to 0.9 pi in eighths of 0.8 pi. For i = 4, a = 0.5 pi, which
    // puts the light at x = 50 and y = 57.5. Colours repeat every five lights.
    const double a = std::numbers::pi * (0.1 + 0.8 * i / 8);
    const double x = 50 - 38 * std::cos(a), y = 53 + 4.5 * std::sin(a);
    Glow(cr, x, y, 4.5, lights[i % 5], 0.5);
    Circle(cr, x, y, 2);
    Ink(cr, lights[i % 5], 1.2);
  }
  return canvas.EncodePng();
}
