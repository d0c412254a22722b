/*
 * Turns the current cairo path into paint. Ink fills it flat or with a gradient that ShadedPattern
 * fits to the path's fill extents, then strokes an outline in Palette::Ink or clears the path.
 * Fill, Stroke and FillVertical each set one source and consume the path. Gloss, Glow and
 * SoftShadow all go through RadialSpot, which wraps its own transform in save and restore.
 */
#include "ink.h"

#include <algorithm>

void SetSource(cairo_t* cr, const Rgb& c, double alpha) { cairo_set_source_rgba(cr, c.R, c.G, c.B, alpha); }

namespace {
void AddStop(cairo_pattern_t* p, double at, const Rgb& c, double alpha = 1.0) {
  cairo_pattern_add_color_stop_rgba(p, at, c.R, c.G, c.B, alpha);
}

// Must run while the path is still set, because the gradient is placed from its fill extents.
// Sizes are floored at 1e-3 so a degenerate path still gets a non-zero radius. Round light sits
// 36% across and 30% down: a 100 x 80 box at the origin centres it at (36, 24) with radius 95.
cairo_pattern_t* ShadedPattern(cairo_t* cr, const Rgb& base, Light light) {
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  const double w = std::max(x1 - x0, 1e-3), h = std::max(y1 - y0, 1e-3);
  cairo_pattern_t* p = nullptr;
  if (light == Light::Round) {
    const double cx = x0 + 0.36 * w, cy = y0 + 0.3 * h;
    p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 0.95 * std::max(w, h));
    AddStop(p, 0, base.Lighter(0.45));
    AddStop(p, 0.45, base);
    AddStop(p, 1, base.Darker(0.3));
  } else {
    p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(p, 0, base.Lighter(0.35));
    AddStop(p, 0.5, base);
    AddStop(p, 1, base.Darker(0.25));
  }
  return p;
}
}  // namespace

void Ink(cairo_t* cr, const Rgb& base, double outline, Light light) {
  if (light == Light::Flat) {
    SetSource(cr, base);
  } else {
    // cairo_set_source keeps its own reference, so the pattern is released at once.
    cairo_pattern_t* p = ShadedPattern(cr, base, light);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
  }
  cairo_fill_preserve(cr);
  if (outline > 0) {
    SetSource(cr, Palette::Ink);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

void Fill(cairo_t* cr, const Rgb& c, double alpha) {
  SetSource(cr, c, alpha);
  cairo_fill(cr);
}

void Stroke(cairo_t* cr, const Rgb& c, double width, double alpha) {
  SetSource(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void FillVertical(cairo_t* cr, const Rgb& top, const Rgb& bottom, double alpha) {
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(p, 0, top, alpha);
  AddStop(p, 1, bottom, alpha);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

namespace {
// Draws a unit circle in a space moved to (cx, cy) and scaled by (rx, ry), so the radial gradient
// becomes an ellipse. Alpha falls to 80% at `core` and to 0 at the rim, giving Glow a small bright
// centre (0.2) and SoftShadow a broad one (0.5).
void RadialSpot(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& c, double alpha,
                double core) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  AddStop(p, 0, c, alpha);
  AddStop(p, core, c, alpha * 0.8);
  AddStop(p, 1, c, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}
}  // namespace

void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  RadialSpot(cr, cx, cy, rx, ry, Palette::White, alpha, 0.45);
}

void Glow(cairo_t* cr, double cx, double cy, double r, const Rgb& c, double alpha) {
  RadialSpot(cr, cx, cy, r, r, c, alpha, 0.2);
}

void SoftShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  RadialSpot(cr, cx, cy, rx, ry, Palette::Night, alpha, 0.5);
}
