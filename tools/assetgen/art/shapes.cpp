/*
 * Path builders for cairo: each adds a sub-path without painting, so the caller chooses the fill
 * or stroke. Ellipse traces a unit circle under a scale inside save/restore, which keeps the shape
 * in the path but leaves the caller's transform unchanged. The smooth curves turn point lists into
 * Catmull-Rom splines drawn as Bézier segments.
 */
#include "shapes.h"

#include <cmath>
#include <numbers>

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) { Ellipse(cr, cx, cy, r, r); }

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  const double pi = std::numbers::pi;
  // The radius is capped at half the shorter side: w 100, h 40 and r 60 give r 20, a full pill.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

void Polygon(cairo_t* cr, const std::vector<Pt>& points) {
  // An empty list adds nothing to the path.
  if (points.empty()) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_close_path(cr);
}

namespace {
// One Catmull-Rom segment p1 -> p2 as a cubic Bézier.
void Segment(cairo_t* cr, const Pt& p0, const Pt& p1, const Pt& p2, const Pt& p3) {
  // The control points are p1 + (p2 − p0)/6 and p2 − (p3 − p1)/6, so the curve passes through
  // every given point.
  cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                 p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
}
}  // namespace

void SmoothClosed(cairo_t* cr, const std::vector<Pt>& p) {
  const size_t n = p.size();
  if (n < 3) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, p[0].x, p[0].y);
  // Neighbour indices wrap around. Writing i + n − 1 instead of i − 1 keeps the unsigned index
  // from underflowing at i = 0.
  for (size_t i = 0; i < n; ++i) Segment(cr, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n]);
  cairo_close_path(cr);
}

void SmoothOpen(cairo_t* cr, const std::vector<Pt>& p) {
  const size_t n = p.size();
  if (n < 2) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, p[0].x, p[0].y);
  // At either end the missing neighbour is replaced by the endpoint itself. The path is left open
  // so that callers such as Hills can extend it.
  for (size_t i = 0; i + 1 < n; ++i)
    Segment(cr, p[i == 0 ? 0 : i - 1], p[i], p[i + 1], p[i + 2 < n ? i + 2 : n - 1]);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int tips, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * tips; ++i) {
    // The first vertex sits straight up (−pi/2 plus the turn). The outer and inner radii then
    // alternate over 2·tips vertices.
    double a = turn + i * std::numbers::pi / tips - std::numbers::pi / 2;
    double r = (i % 2 == 0) ? outer : inner;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}
