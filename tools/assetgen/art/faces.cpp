/*
 * Draws the shared eye and mouth pieces into the current cairo context, each at a centre and size
 * given in the caller's current units. Callers can therefore rotate or scale first, as the bouncer
 * does to squint its eye. Line widths are derived from the size, so a feature keeps its look at
 * any scale. Eyes are built in the same order each time: clip to the eye shape, fill the iris and
 * pupil, cover with the lid, then lift the clip and stroke the outline.
 */
#include "faces.h"

#include <numbers>

#include "ink.h"
#include "shapes.h"

void CuteEye(cairo_t* cr, double cx, double cy, double r, const Rgb& iris, double open, double lookX,
             double lookY) {
  const double lw = r * 0.28;
  // An `open` of 0.05 or less counts as closed and draws only the lid line.
  if (open <= 0.05) {
    // Closed: a lid curve with a lash.
    cairo_move_to(cr, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.5, cy + r * 0.6, cx + r * 0.5, cy + r * 0.6, cx + r, cy);
    Stroke(cr, Palette::Ink, lw);
    return;
  }
  cairo_save(cr);
  Ellipse(cr, cx, cy, r * 0.86, r);
  // The clip keeps the iris, pupil and lid inside the white of the eye.
  cairo_clip_preserve(cr);
  Fill(cr, Palette::White);
  // The pupil moves up to 0.3 r toward `lookX`, `lookY`, and sits 0.1 r below the centre.
  const double px = cx + lookX * r * 0.3, py = cy + lookY * r * 0.3 + r * 0.1;
  Circle(cr, px, py, r * 0.62);
  Ink(cr, iris, 0, Light::Round);
  Circle(cr, px, py, r * 0.34);
  Fill(cr, Palette::Night);
  Circle(cr, px - r * 0.2, py - r * 0.24, r * 0.17);
  Fill(cr, Palette::White);
  Circle(cr, px + r * 0.18, py + r * 0.2, r * 0.08);
  Fill(cr, Palette::White);
  if (open < 1) {
    // The upper lid comes down.
    const double lid = cy - r + 2 * r * (1 - open);
    // The lid's lower edge is cy - r + 2r(1 - open): at open 0.5 it lies at cy and covers the
    // upper half. The band starts 1 unit above the top so no sliver shows.
    cairo_rectangle(cr, cx - r, cy - r - 1, 2 * r, lid - (cy - r) + 1);
    Fill(cr, Palette::Ink.Mix(iris, 0.25));
  }
  // The clip is lifted before the outline, so the stroke is not cut in half.
  cairo_restore(cr);
  Ellipse(cr, cx, cy, r * 0.86, r);
  Stroke(cr, Palette::Ink, lw);
}

void AngryEye(cairo_t* cr, double cx, double cy, double r, double frown, int inner, const Rgb& iris) {
  const double lw = r * 0.26;
  cairo_save(cr);
  Ellipse(cr, cx, cy, r, r * 0.85);
  cairo_clip_preserve(cr);
  Ink(cr, iris, 0, Light::Round);
  // The slit pupil is shifted toward the face's middle by `inner`.
  Ellipse(cr, cx + inner * r * 0.15, cy + r * 0.1, r * 0.2, r * 0.62);
  Fill(cr, Palette::Night);
  Circle(cr, cx + inner * r * 0.05 - r * 0.05, cy - r * 0.2, r * 0.12);
  Fill(cr, Palette::White, 0.9);
  // The frowning lid: a slanted band lower towards the face's middle.
  const double outerY = cy - r * 0.95 + r * 0.2 * frown, innerY = cy - r * 0.95 + r * 0.95 * frown;
  // With r 5 and frown 0.9, the lid is at cy - 3.85 on the outer side and at cy - 0.475 on the
  // inner side. The band then runs up to cy - 2r, above the clipped eye.
  const double ox = cx - inner * r * 1.2, ix = cx + inner * r * 1.2;
  cairo_move_to(cr, ox, cy - r * 2);
  cairo_line_to(cr, ox, outerY);
  cairo_line_to(cr, ix, innerY);
  cairo_line_to(cr, ix, cy - r * 2);
  cairo_close_path(cr);
  Fill(cr, Palette::Ink);
  cairo_restore(cr);
  Ellipse(cr, cx, cy, r, r * 0.85);
  Stroke(cr, Palette::Ink, lw);
}

void DeadEye(cairo_t* cr, double cx, double cy, double r) {
  cairo_move_to(cr, cx - r, cy - r);
  cairo_line_to(cr, cx + r, cy + r);
  cairo_move_to(cr, cx + r, cy - r);
  cairo_line_to(cr, cx - r, cy + r);
  Stroke(cr, Palette::Ink, r * 0.45);
}

void Smile(cairo_t* cr, double cx, double cy, double w, double open) {
  if (open <= 0.05) {
    cairo_move_to(cr, cx - w / 2, cy);
    cairo_curve_to(cr, cx - w / 4, cy + w * 0.35, cx + w / 4, cy + w * 0.35, cx + w / 2, cy);
    Stroke(cr, Palette::Ink, w * 0.16);
    return;
  }
  cairo_move_to(cr, cx - w / 2, cy);
  // The control points drop by 0.75 w * open, so the mouth deepens as it opens.
  cairo_curve_to(cr, cx - w / 3, cy + w * 0.75 * open, cx + w / 3, cy + w * 0.75 * open, cx + w / 2, cy);
  cairo_close_path(cr);
  Ink(cr, Rgb::Hex(0xB0243F), w * 0.12, Light::Flat);
  // A tongue at the bottom of the open mouth.
  Ellipse(cr, cx, cy + w * 0.32 * open, w * 0.18, w * 0.1 * open);
  Fill(cr, Palette::Pink);
}

void Teeth(cairo_t* cr, double x0, double x1, double y, int count, double length, bool down) {
  // A count of zero or less draws nothing and never divides by zero below.
  if (count <= 0) return;
  // For example, x0 8, x1 38 and count 6 give teeth 5 wide, with tips at 10.5, 15.5 and so on.
  const double step = (x1 - x0) / count;
  for (int i = 0; i < count; ++i) {
    const double a = x0 + i * step;
    cairo_move_to(cr, a, y);
    cairo_line_to(cr, a + step / 2, y + (down ? length : -length));
    cairo_line_to(cr, a + step, y);
    cairo_close_path(cr);
  }
  // All teeth form one path and are inked together.
  Ink(cr, Rgb::Hex(0xFFFBEA), length * 0.16, Light::Flat);
}

void Blush(cairo_t* cr, double cx, double cy, double r) {
  Ellipse(cr, cx, cy, r, r * 0.6);
  Fill(cr, Palette::Pink, 0.55);
}
