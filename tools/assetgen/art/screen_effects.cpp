#include "screen_effects.h"

#include <cmath>

#include "canvas.h"
#include "ink.h"
#include "shapes.h"

Bytes SplashPicture() {
  // Red at the edges, fading towards the middle: the game shows it at half
  // opacity for a moment when a monster catches the hero.
  Canvas canvas(800, 600);
  cairo_t* cr = canvas.Cr();
  cairo_scale(cr, 800.0 / 600.0, 1);
  cairo_pattern_t* p = cairo_pattern_create_radial(300, 300, 60, 300, 300, 420);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.15, 0.1, 0.15);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 0.1, 0.08, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0, 0.05, 0.95);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  return canvas.EncodePng();
}

Bytes CursorPicture() {
  // The sprite is centred on the pointer, so the arrow's tip is the centre.
  Canvas canvas(80, 80, 100, 100);
  cairo_t* cr = canvas.Cr();
  Polygon(cr, {{50, 50}, {50, 88}, {60, 78}, {67, 94}, {74, 91}, {67, 75}, {81, 75}});
  SetSource(cr, Palette::Ink);
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(50, 50, 75, 90);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.95, 0.6);
  cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.6, 0.1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  return canvas.EncodePng();
}

Bytes ParticleSpot() {
  // Uncompressed 32-bit DDS: the 128-byte header, then rows of B, G, R, A.
  constexpr uint32_t kSize = 64;
  Bytes out;
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  put32(0x20534444);                      // "DDS "
  put32(124);                             // header size
  put32(0x1 | 0x2 | 0x4 | 0x8 | 0x1000);  // caps, height, width, pitch, pixel format
  put32(kSize);                           // height
  put32(kSize);                           // width
  put32(kSize * 4);                       // pitch
  put32(0);                               // depth
  put32(0);                               // mip maps
  for (int i = 0; i < 11; ++i) put32(0);
  put32(32);          // pixel format size
  put32(0x40 | 0x1);  // RGB with alpha
  put32(0);           // no FourCC
  put32(32);          // bits per pixel
  put32(0x00FF0000);  // red mask
  put32(0x0000FF00);  // green mask
  put32(0x000000FF);  // blue mask
  put32(0xFF000000);  // alpha mask
  put32(0x1000);      // caps: texture
  for (int i = 0; i < 4; ++i) put32(0);
  for (uint32_t y = 0; y < kSize; ++y) {
    for (uint32_t x = 0; x < kSize; ++x) {
      const double dx = (x + 0.5) / kSize * 2 - 1, dy = (y + 0.5) / kSize * 2 - 1;
      const double r2 = dx * dx + dy * dy;
      // A Gaussian-like falloff that reaches zero at the rim.
      const double a = r2 >= 1 ? 0 : std::exp(-3.2 * r2) * (1 - r2);
      const auto alpha = static_cast<uint8_t>(std::lround(255 * a));
      out.insert(out.end(), {255, 255, 255, alpha});
    }
  }
  return out;
}
