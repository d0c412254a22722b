/*
 * Draws reusable backdrop pieces straight onto a cairo context in picture pixels. Random placement
 * comes from a DrawRandom seeded on each call, so the same seed and arguments redraw the same
 * stars, nebula, hills or crystals. Each function builds its path or pattern and paints it at
 * once, destroying patterns after use. Functions that change the transform save and restore it
 * around the change.
 */
#include "scenery.h"

#include <cmath>
#include <numbers>

#include "draw_random.h"
#include "ink.h"
#include "shapes.h"

namespace {
constexpr double kPi = std::numbers::pi;
}

void Sky(cairo_t* cr, double x, double y, double w, double h, const std::vector<Rgb>& colors) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  for (size_t i = 0; i < colors.size(); ++i) {
    // Stops are spread evenly from 0 to 1: three colours get stops at 0, 0.5 and 1. A single
    // colour goes at 0, which avoids dividing by zero.
    const double at = colors.size() == 1 ? 0 : static_cast<double>(i) / (colors.size() - 1);
    cairo_pattern_add_color_stop_rgb(p, at, colors[i].R, colors[i].G, colors[i].B);
  }
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Stars(cairo_t* cr, double x, double y, double w, double h, int count, uint64_t seed, double brightness) {
  DrawRandom rnd(seed);
  for (int i = 0; i < count; ++i) {
    // Each star takes four draws in a fixed order; reordering them changes every sky drawn from a
    // given seed.
    const double sx = x + rnd.Uniform(0, w), sy = y + rnd.Uniform(0, h);
    const double size = rnd.Uniform(0, 1);
    const double alpha = brightness * rnd.Uniform(0.35, 1.0);
    // One uniform value picks both the kind and the size of a star. Above 0.97 it becomes a
    // glowing four-tipped star. Otherwise it is a dot of radius 0.6 to 2.0, growing with size
    // squared, and warm-tinted above 0.8.
    if (size > 0.97) {
      Glow(cr, sx, sy, 9, Palette::Sky.Lighter(0.5), 0.35 * alpha);
      Star(cr, sx, sy, 6, 1.1, 4, 0);
      Fill(cr, Palette::White, alpha);
    } else {
      Circle(cr, sx, sy, 0.6 + 1.4 * size * size);
      Fill(cr, size > 0.8 ? Rgb::Hex(0xFFF2C8) : Palette::White, alpha);
    }
  }
}

void Nebula(cairo_t* cr, double cx, double cy, double r, const Rgb& color, uint64_t seed, double alpha) {
  DrawRandom rnd(seed);
  // Seven overlapping glows are placed off-centre, their vertical offsets shrunk to 0.6 so the
  // cloud lies flat.
  for (int i = 0; i < 7; ++i) {
    const double a = rnd.Uniform(0, 2 * kPi), d = rnd.Uniform(0, r * 0.6);
    const double rr = r * rnd.Uniform(0.35, 0.8);
    cairo_save(cr);
    cairo_translate(cr, cx + d * std::cos(a), cy + d * std::sin(a) * 0.6);
    cairo_scale(cr, 1.6, 1);
    // Each glow is stretched 1.6 times wider, so dividing its radius by 1.6 keeps its width at rr
    // while its height shrinks.
    Glow(cr, 0, 0, rr / 1.6, color.Mix(Palette::White, rnd.Uniform(0, 0.25)), alpha * rnd.Uniform(0.5, 1));
    cairo_restore(cr);
  }
}

void Planet(cairo_t* cr, double cx, double cy, double r, const Rgb& color, double ring) {
  Glow(cr, cx, cy, r * 1.5, color.Lighter(0.3), 0.25);
  // ringPath builds half of an annulus between radii 1.3r and 1.75r. It works in a frame rotated
  // by `ring` and squashed to 22 % height, so the ring reads as a tilted ellipse. The path
  // survives cairo_restore, which only undoes the transform.
  auto ringPath = [&](double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, ring);
    cairo_scale(cr, 1, 0.22);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r * 1.75, from, to);
    cairo_arc_negative(cr, 0, 0, r * 1.3, to, from);
    cairo_close_path(cr);
    cairo_restore(cr);
  };
  // In y-down space the pi..2pi half is the upper one. Drawing it before the body lets the planet
  // hide the ring's far side.
  if (ring != 0) {
    ringPath(kPi, 2 * kPi);  // the far half, behind the planet
    Fill(cr, color.Lighter(0.55), 0.8);
  }
  Circle(cr, cx, cy, r);
  // The gradient's inner circle is offset up and left, so the light falls from the upper left.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, r * 0.1, cx, cy, r * 1.05);
  cairo_pattern_add_color_stop_rgb(p, 0, color.Lighter(0.45).R, color.Lighter(0.45).G, color.Lighter(0.45).B);
  cairo_pattern_add_color_stop_rgb(p, 0.6, color.R, color.G, color.B);
  cairo_pattern_add_color_stop_rgb(p, 1, color.Darker(0.55).R, color.Darker(0.55).G, color.Darker(0.55).B);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Bands across the planet.
  cairo_save(cr);
  Circle(cr, cx, cy, r);
  cairo_clip(cr);
  // Five bands at offsets from -0.76r to 0.76r, clipped to the disc.
  for (int i = -2; i <= 2; ++i) {
    Ellipse(cr, cx, cy + i * r * 0.38, r * 1.2, r * 0.08);
    Fill(cr, color.Darker(0.2), 0.35);
  }
  cairo_restore(cr);
  if (ring != 0) {
    ringPath(0, kPi);  // the near half, in front
    Fill(cr, color.Lighter(0.55), 0.85);
  }
}

void Hills(cairo_t* cr, double width, double bottom, double baseY, double height, int bumps, uint64_t seed,
           const Rgb& top, const Rgb& low, double outline) {
  DrawRandom rnd(seed);
  std::vector<Pt> crest;
  // Crest points run from index -1 to bumps+1, one step past each edge, so the hills still span
  // the width after jitter. For example, width 800 with 8 bumps gives a step of 100 and x from
  // -100 to 900, each shifted by up to ±20.
  const double step = width / bumps;
  for (int i = -1; i <= bumps + 1; ++i)
    crest.push_back({i * step + rnd.Uniform(-0.2, 0.2) * step, baseY - height * rnd.Uniform(0.3, 1.0)});
  cairo_new_path(cr);
  SmoothOpen(cr, crest);
  // Dropping to `bottom` at both ends closes the shape, so everything under the crest is filled.
  cairo_line_to(cr, crest.back().x, bottom);
  cairo_line_to(cr, crest.front().x, bottom);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, baseY - height, 0, bottom);
  cairo_pattern_add_color_stop_rgb(p, 0, top.R, top.G, top.B);
  cairo_pattern_add_color_stop_rgb(p, 1, low.R, low.G, low.B);
  cairo_set_source(cr, p);
  // cairo_fill_preserve keeps the path for the outline stroke. Each branch releases the pattern
  // once.
  if (outline > 0) {
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Stroke(cr, Palette::Ink, outline, 0.6);
    return;
  }
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void AlienPlant(cairo_t* cr, double x, double ground, double scale, const Rgb& color, double lean) {
  cairo_save(cr);
  cairo_translate(cr, x, ground);
  cairo_scale(cr, scale, scale);
  // A curling stalk with a glowing bulb.
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, lean * 0.2, -14, lean, -22, lean * 0.8, -30);
  Stroke(cr, Palette::Ink, 5);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, lean * 0.2, -14, lean, -22, lean * 0.8, -30);
  Stroke(cr, Palette::Teal, 2.6);
  // Two leaves grow 8 units up the stalk, tilted 0.9 radians to each side.
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, lean * 0.15, -8);
    cairo_rotate(cr, side * 0.9);
    Ellipse(cr, 0, -6, 3.2, 7);
    Ink(cr, Palette::Teal.Lighter(0.2), 1.6);
    cairo_restore(cr);
  }
  Glow(cr, lean * 0.8, -33, 10, color, 0.5);
  Circle(cr, lean * 0.8, -33, 4.6);
  Ink(cr, color, 1.8);
  Gloss(cr, lean * 0.8 - 1.5, -35, 1.5, 1, 0.9);
  cairo_restore(cr);
}

void Crystals(cairo_t* cr, double x0, double x1, double ground, double scale, uint64_t seed) {
  DrawRandom rnd(seed);
  const Rgb colors[] = {Palette::Cyan, Palette::Magenta, Palette::Lime, Rgb::Hex(0x8A7CFF)};
  // Clusters are placed 40 to 90 scaled units apart. The modulo 4 keeps the colour index in range
  // even if the draw reaches 4.
  for (double x = x0; x < x1; x += scale * rnd.Uniform(40, 90)) {
    const Rgb c = colors[static_cast<int>(rnd.Uniform(0, 4)) % 4];
    const int n = 2 + static_cast<int>(rnd.Uniform(0, 2));
    Glow(cr, x, ground - 12 * scale, 26 * scale, c, 0.3);
    // Each cluster holds 2 or 3 crystals. The offset (k - n/2)·1.2w centres them: n = 3 gives
    // -1.5, -0.5 and 0.5 times 1.2w.
    for (int k = 0; k < n; ++k) {
      const double h = scale * rnd.Uniform(14, 30), w = scale * rnd.Uniform(4, 7);
      const double tilt = rnd.Uniform(-0.5, 0.5), bx = x + (k - n / 2.0) * w * 1.2;
      cairo_save(cr);
      cairo_translate(cr, bx, ground);
      cairo_rotate(cr, tilt);
      Polygon(cr, {{-w, 0}, {-w, -h * 0.75}, {0, -h}, {w, -h * 0.75}, {w, 0}});
      Ink(cr, c, 1.6 * scale, Light::Vertical);
      Polygon(cr, {{-w * 0.3, -h * 0.1}, {-w * 0.3, -h * 0.75}, {0, -h * 0.9}, {0, -h * 0.1}});
      Fill(cr, Palette::White, 0.45);
      cairo_restore(cr);
    }
  }
}
