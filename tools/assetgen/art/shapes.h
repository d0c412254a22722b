#pragma once
// Path builders: each adds a closed (or open) shape to the current path and
// leaves filling and stroking to the caller.
#include <cairo.h>

#include <vector>

struct Pt {
  double x = 0, y = 0;
};

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Circle(cairo_t* cr, double cx, double cy, double r);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Polygon(cairo_t* cr, const std::vector<Pt>& points);
// A smooth closed curve through every point (Catmull-Rom turned into Béziers).
void SmoothClosed(cairo_t* cr, const std::vector<Pt>& points);
// A smooth open curve through every point, for limbs, stalks and ropes.
void SmoothOpen(cairo_t* cr, const std::vector<Pt>& points);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int tips, double turn);
