#pragma once
// Arms, legs, stalks and tails: thick round strokes with the house outline.
#include <cairo.h>

#include <vector>

#include "color.h"
#include "shapes.h"

// A capsule from `a` to `b`, `width` thick, outlined.
void Limb(cairo_t* cr, Pt a, Pt b, double width, const Rgb& color);
// A bent limb through the points.
void CurvedLimb(cairo_t* cr, const std::vector<Pt>& points, double width, const Rgb& color);
// The point `length` away from `from` at `degrees` from straight down
// (positive: towards +x).
Pt Swing(Pt from, double length, double degrees);
