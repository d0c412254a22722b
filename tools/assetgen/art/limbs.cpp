/*
 * Draws limbs as smooth stroked curves: an Ink-coloured stroke two outlines wider, the colour over
 * it, then a thinner lighter streak shifted up-left inside save and restore. Limb is the two-point
 * case.
 */
#include "limbs.h"

#include <cmath>
#include <numbers>

#include "ink.h"

void Limb(cairo_t* cr, Pt a, Pt b, double width, const Rgb& color) { CurvedLimb(cr, {a, b}, width, color); }

void CurvedLimb(cairo_t* cr, const std::vector<Pt>& points, double width, const Rgb& color) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  SmoothOpen(cr, points);
  SetSource(cr, Palette::Ink);
  cairo_set_line_width(cr, width + 2 * kOutline);
  cairo_stroke_preserve(cr);
  SetSource(cr, color);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  // A lighter streak along the limb gives it roundness.
  cairo_translate(cr, -width * 0.18, -width * 0.18);
  SmoothOpen(cr, points);
  SetSource(cr, color.Lighter(0.35), 0.6);
  cairo_set_line_width(cr, width * 0.3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// In y-down space sin gives x and cos gives y: length 10 at 90 degrees from (0,0) reaches (10, 0).
Pt Swing(Pt from, double length, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {from.x + length * std::sin(a), from.y + length * std::cos(a)};
}
