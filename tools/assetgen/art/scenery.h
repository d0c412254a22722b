#pragma once
// Pieces of alien scenery shared by the backdrops: skies, stars, nebulae,
// planets and hills. All take pixel coordinates of the picture being drawn.
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "color.h"

// A vertical gradient through the colours, top to bottom, over the rectangle.
void Sky(cairo_t* cr, double x, double y, double w, double h, const std::vector<Rgb>& colors);
// Stars scattered over the rectangle; the same seed gives the same sky.
void Stars(cairo_t* cr, double x, double y, double w, double h, int count, uint64_t seed,
           double brightness = 1.0);
// Soft coloured clouds of light.
void Nebula(cairo_t* cr, double cx, double cy, double r, const Rgb& color, uint64_t seed,
            double alpha = 0.35);
// A shaded planet, with a ring when `ring` > 0 (ring tilt in radians).
void Planet(cairo_t* cr, double cx, double cy, double r, const Rgb& color, double ring = 0);
// A band of rolling hills from `baseY` down to the bottom of the picture;
// `height` is how far the crests rise above `baseY`.
void Hills(cairo_t* cr, double width, double bottom, double baseY, double height, int bumps, uint64_t seed,
           const Rgb& top, const Rgb& low, double outline = 0);
// Glowing alien crystals and plants along a ground line.
void Crystals(cairo_t* cr, double x0, double x1, double ground, double scale, uint64_t seed);
void AlienPlant(cairo_t* cr, double x, double ground, double scale, const Rgb& color, double lean);
