// kelvaro-icon: draws the desktop icon at build time: the cosmonaut on a
// floating platform with a hedgehog beside him, under a night sky. Drawn on a
// 256-unit square, scaled to the side asked for (256 px unless given).
// Usage: kelvaro-icon <output.png> [side]
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// All drawing uses this 256-unit square. main scales the context, so a 64-pixel icon draws each
// unit as a quarter pixel.
constexpr int Side = 256;
constexpr double Pi = 3.14159265358979323846;

// Traces the four corner arcs clockwise from the top-right corner, and the straight edges join
// them. The radius must be at most half the side for the corners to meet.
void RoundedSquare(cairo_t* cr, double x, double y, double side, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + side - radius, y + radius, radius, -Pi / 2, 0);
  cairo_arc(cr, x + side - radius, y + side - radius, radius, 0, Pi / 2);
  cairo_arc(cr, x + radius, y + side - radius, radius, Pi / 2, Pi);
  cairo_arc(cr, x + radius, y + radius, radius, Pi, 3 * Pi / 2);
  cairo_close_path(cr);
}

// The backdrop is inset 8 units and drawn with a dark-to-light top-to-bottom gradient.
// fill_preserve keeps the path, so the yellow stroke outlines the same rounded square. Each star
// is filled on its own, which clears the path, so no line joins one star's arc to the next.
void Sky(cairo_t* cr) {
  RoundedSquare(cr, 8, 8, Side - 16, 40);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 8, 0, Side - 8);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.05, 0.08, 0.25);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.18, 0.32, 0.62);
  cairo_set_source(cr, sky);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  cairo_set_source_rgb(cr, 0.9, 0.85, 0.3);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  const double stars[][2] = {{40, 46}, {88, 30}, {150, 52}, {206, 38}, {220, 96}, {60, 100}};
  cairo_set_source_rgb(cr, 1, 1, 0.85);
  for (const auto& star : stars) {
    cairo_arc(cr, star[0], star[1], 3, 0, 2 * Pi);
    cairo_fill(cr);
  }
}

void Platform(cairo_t* cr) {
  // Five 38-unit blocks at 40-unit steps span x 28 to 226 with 2-unit gaps, and odd blocks get a
  // darker green. Each block is filled, then outlined.
  for (int block = 0; block < 5; ++block) {
    cairo_rectangle(cr, 28 + block * 40, 196, 38, 22);
    cairo_set_source_rgb(cr, block % 2 ? 0.25 : 0.32, 0.62, 0.22);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.1, 0.3, 0.1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

void Cosmonaut(cairo_t* cr) {
  // Legs and body, then the helmet with its visor.
  cairo_set_source_rgb(cr, 0.92, 0.92, 0.95);
  // Shapes are painted back to front: the legs and body first, so the helmet drawn later covers
  // the neck. The visor sits 8 units right of the helmet's center, and the highlight sits on the
  // visor.
  cairo_rectangle(cr, 92, 160, 16, 36);
  cairo_rectangle(cr, 116, 160, 16, 36);
  cairo_fill(cr);
  cairo_rectangle(cr, 84, 112, 56, 56);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.85, 0.25, 0.2);
  cairo_rectangle(cr, 84, 136, 56, 8);
  cairo_fill(cr);
  cairo_arc(cr, 112, 94, 32, 0, 2 * Pi);
  cairo_set_source_rgb(cr, 0.95, 0.95, 1);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.4);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_arc(cr, 120, 94, 18, 0, 2 * Pi);
  cairo_set_source_rgb(cr, 0.2, 0.55, 0.85);
  cairo_fill(cr);
  cairo_arc(cr, 126, 88, 5, 0, 2 * Pi);
  cairo_set_source_rgb(cr, 0.85, 0.95, 1);
  cairo_fill(cr);
}

void Hedgehog(cairo_t* cr) {
  // Spines as a fan of triangles over a brown back, then the snout and eye.
  cairo_set_source_rgb(cr, 0.35, 0.22, 0.12);
  // The spine angles run from Pi to 2Pi in Pi/6 steps, which is the upper half in cairo's downward
  // y. Each triangle has a base 0.4 rad wide at radius 18 and a tip at radius 34. One fill paints
  // all seven.
  for (int spine = 0; spine < 7; ++spine) {
    double a = Pi + spine * Pi / 6;
    cairo_move_to(cr, 186 + 18 * std::cos(a - 0.2), 192 + 18 * std::sin(a - 0.2));
    cairo_line_to(cr, 186 + 34 * std::cos(a), 192 + 34 * std::sin(a));
    cairo_line_to(cr, 186 + 18 * std::cos(a + 0.2), 192 + 18 * std::sin(a + 0.2));
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  // The half disc of radius 22 is drawn after the spines and covers their bases.
  cairo_arc(cr, 186, 192, 22, Pi, 2 * Pi);
  cairo_set_source_rgb(cr, 0.6, 0.42, 0.25);
  cairo_fill(cr);
  cairo_arc(cr, 166, 188, 4, 0, 2 * Pi);
  cairo_set_source_rgb(cr, 0.1, 0.05, 0.05);
  cairo_fill(cr);
}
}  // namespace

int main(int argc, char** argv) {
  // The side is parsed only when given. atoi yields 0 for text that is not a number, which the
  // range check then rejects.
  const int side = argc == 3 ? std::atoi(argv[2]) : Side;
  if (argc < 2 || argc > 3 || side < 16 || side > 1024) {
    std::fprintf(stderr, "usage: kelvaro-icon <output.png> [side: 16..1024]\n");
    return 2;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, static_cast<double>(side) / Side, static_cast<double>(side) / Side);
  Sky(cr);
  Platform(cr);
  Cosmonaut(cr);
  Hedgehog(cr);
  cairo_destroy(cr);
  // The context is destroyed first, but the surface stays alive until it is written. The status is
  // kept so the message can be printed after the surface is freed.
  const cairo_status_t status = cairo_surface_write_to_png(surface, argv[1]);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "kelvaro-icon: cannot write %s: %s\n", argv[1], cairo_status_to_string(status));
    return 1;
  }
  return 0;
}
