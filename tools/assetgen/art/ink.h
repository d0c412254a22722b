#pragma once
// The house style: soft-shaded fills with a dark outline, glossy highlights,
// glows and shadows. Every "Ink" call consumes the current path.
#include <cairo.h>

#include "color.h"

// Outline width in the 100-unit sprite design space (about 2 pixels shown).
inline constexpr double kOutline = 2.2;

enum class Light {
  Round,     // a radial light from the upper left: balls, heads, bodies
  Vertical,  // top light to bottom shade: slabs, panels, lettering
  Flat,      // one colour
};

void SetSource(cairo_t* cr, const Rgb& c, double alpha = 1.0);
// Fills the path with `base` shaded by `light`, then outlines it.
void Ink(cairo_t* cr, const Rgb& base, double outline = kOutline, Light light = Light::Round);
void Fill(cairo_t* cr, const Rgb& c, double alpha = 1.0);
void Stroke(cairo_t* cr, const Rgb& c, double width, double alpha = 1.0);
// A fill from `top` to `bottom` over the path's extents.
void FillVertical(cairo_t* cr, const Rgb& top, const Rgb& bottom, double alpha = 1.0);
// A soft white highlight: the gloss on glass, helmets and shiny skin.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.75);
// A soft round light fading out from its centre.
void Glow(cairo_t* cr, double cx, double cy, double r, const Rgb& c, double alpha = 0.8);
// A soft dark ellipse under something standing.
void SoftShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.3);
