/*
 * Paints three opaque 2048 x 1024 panoramas back to front: the sky gradient and lights, then far
 * shapes, then hill and rock layers from far to near, and last a haze over the lower part. Random
 * scatter comes from DrawRandom instances and helper seeds that are all fixed numbers. The helpers
 * only add paint to the canvas; each panorama encodes its canvas to PNG, and GameBackPack returns
 * them in pack order.
 */
#include "level_backdrops.h"

#include <cmath>
#include <numbers>

#include "canvas.h"
#include "draw_random.h"
#include "ink.h"
#include "scenery.h"
#include "shapes.h"

namespace {
// 81.92 x 40.96 units shown 2048 x 1024: the screen sees the middle band
// (y about 180..812) and, as the field scrolls, x from about 224 to 1724.
constexpr double kW = 2048, kH = 1024;
constexpr double kPi = std::numbers::pi;

// A veil over the lower scenery: it stays background and never passes for
// something to pick up.
void Haze(cairo_t* cr, double from, const Rgb& color, double alpha) {
  // The veil runs from `from` to the bottom, ramping from clear to `alpha` over 120 units. The
  // gradient's padding holds full alpha below that, so a haze starting at 640 is at full strength
  // from 760.
  cairo_rectangle(cr, 0, from, kW, kH - from);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, from, 0, from + 120);
  cairo_pattern_add_color_stop_rgba(p, 0, color.R, color.G, color.B, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, color.R, color.G, color.B, alpha);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A rock island floating in the air, hazed towards the sky colour.
void FloatingIsland(cairo_t* cr, double cx, double cy, double w, const Rgb& haze, uint64_t seed) {
  DrawRandom rnd(seed);
  // The underside is one polygon from the left tip through four hanging points to the right tip.
  // Each point hangs w * (0.55 - |t - 0.5|) times a 0.6..1.1 jitter, so with w 150 the point at t
  // 0.4 hangs 67.5 before jitter.
  std::vector<Pt> rock = {{cx - w / 2, cy}};
  const int teeth = 5;
  for (int i = 1; i < teeth; ++i) {
    const double t = static_cast<double>(i) / teeth;
    const double depth = w * (0.55 - std::abs(t - 0.5)) * rnd.Uniform(0.6, 1.1);
    rock.push_back({cx - w / 2 + t * w, cy + depth});
  }
  rock.push_back({cx + w / 2, cy});
  Polygon(cr, rock);
  Fill(cr, Rgb::Hex(0x6A4A9A).Mix(haze, 0.45));
  Ellipse(cr, cx, cy, w / 2 + 6, w * 0.08);
  Fill(cr, Rgb::Hex(0x4FCF9A).Mix(haze, 0.4));
  for (int i = 0; i < 3; ++i) {
    const double x = cx + rnd.Uniform(-0.35, 0.35) * w;
    cairo_move_to(cr, x, cy);
    cairo_curve_to(cr, x - 4, cy + w * 0.12, x + 6, cy + w * 0.2, x, cy + w * 0.3);
    Stroke(cr, Rgb::Hex(0x3FAF7A).Mix(haze, 0.4), 4);
  }
}

Bytes AlienSky() {
  Canvas canvas(static_cast<int>(kW), static_cast<int>(kH), Canvas::Alpha::Opaque);
  cairo_t* cr = canvas.Cr();
  const Rgb haze = Rgb::Hex(0xC9A6E8);
  Sky(cr, 0, 0, kW, kH,
      {Rgb::Hex(0x1F2A6E), Rgb::Hex(0x3F5BB0), Rgb::Hex(0x9A7AD8), haze, Rgb::Hex(0xF2B8D0)});
  Stars(cr, 0, 0, kW, 520, 260, 21, 0.6);
  Nebula(cr, 1500, 300, 380, Palette::Pink, 22, 0.18);
  Planet(cr, 980, 330, 150, Rgb::Hex(0xFFB36A), 0.25);
  Planet(cr, 1620, 250, 46, Rgb::Hex(0x7FE0D0));
  Planet(cr, 420, 300, 28, Rgb::Hex(0xFF7FA8));
  DrawRandom rnd(23);
  // Islands stand 290 apart with ±60 jitter, so their centres run from about 90 to 1950; each uses
  // seed 30 + i. The hills drawn next cover their lower reach.
  for (int i = 0; i < 7; ++i)
    FloatingIsland(cr, 150 + i * 290 + rnd.Uniform(-60, 60), rnd.Uniform(430, 620), rnd.Uniform(110, 190),
                   haze, 30 + i);
  Hills(cr, kW, kH, 760, 110, 9, 24, Rgb::Hex(0x8A6AC0), Rgb::Hex(0x5A3E92));
  Hills(cr, kW, kH, 800, 70, 12, 25, Rgb::Hex(0x5E4596), Rgb::Hex(0x3A2668));
  Crystals(cr, 40, kW, 806, 1.2, 26);
  Haze(cr, 640, Rgb::Hex(0x6A4EA8), 0.55);
  return canvas.EncodePng();
}

// A flat-topped mesa of striped rock.
void Mesa(cairo_t* cr, double cx, double base, double w, double h, const Rgb& rock) {
  // The top edge is inset 0.12 w on the left and 0.14 w on the right. The strata at quarter
  // heights narrow by the same slopes, so each one ends on the sides.
  Polygon(cr, {{cx - w / 2, base}, {cx - w * 0.38, base - h}, {cx + w * 0.36, base - h}, {cx + w / 2, base}});
  Fill(cr, rock);
  for (int i = 1; i < 4; ++i) {
    const double y = base - h + i * h / 4;
    cairo_move_to(cr, cx - w * 0.5 + (base - y) / h * w * 0.12, y);
    cairo_line_to(cr, cx + w * 0.5 - (base - y) / h * w * 0.14, y);
  }
  Stroke(cr, rock.Darker(0.15), 5, 0.6);
}

void Arch(cairo_t* cr, double cx, double base, double w, double h, const Rgb& rock) {
  // The arch is one contour: the outer curve from foot to foot, a step in to 0.3 w, the inner
  // curve back, then close; the area under the inner curve stays open. With both controls at 1.2 h
  // a cubic peaks at 0.9 h, and the inner one peaks near 0.56 h.
  cairo_move_to(cr, cx - w / 2, base);
  cairo_curve_to(cr, cx - w / 2, base - h * 1.2, cx + w / 2, base - h * 1.2, cx + w / 2, base);
  cairo_line_to(cr, cx + w * 0.3, base);
  cairo_curve_to(cr, cx + w * 0.3, base - h * 0.75, cx - w * 0.3, base - h * 0.75, cx - w * 0.3, base);
  cairo_close_path(cr);
  Fill(cr, rock);
}

void Cactus(cairo_t* cr, double x, double base, double h) {
  const Rgb green = Rgb::Hex(0x3FA57A);
  RoundRect(cr, x - h * 0.09, base - h, h * 0.18, h, h * 0.09);
  Ink(cr, green, 3, Light::Vertical);
  // Each arm is an elbow stroked twice on the same path, first 6 units wider in Palette::Ink and
  // then in green, which leaves a 3-unit outline on each side. The arms leave the trunk at 0.55 h
  // on the left and 0.7 h on the right.
  for (double side : {-1.0, 1.0}) {
    const double y = base - h * (side < 0 ? 0.55 : 0.7);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + side * h * 0.25, y);
    cairo_line_to(cr, x + side * h * 0.25, y - h * 0.25);
    SetSource(cr, Palette::Ink);
    cairo_set_line_width(cr, h * 0.14 + 6);
    cairo_stroke_preserve(cr);
    SetSource(cr, green);
    cairo_set_line_width(cr, h * 0.14);
    cairo_stroke(cr);
  }
  Circle(cr, x, base - h, h * 0.07);
  Fill(cr, Palette::Pink);
}

Bytes DesertSurface() {
  Canvas canvas(static_cast<int>(kW), static_cast<int>(kH), Canvas::Alpha::Opaque);
  cairo_t* cr = canvas.Cr();
  Sky(cr, 0, 0, kW, kH, {Rgb::Hex(0x5A2A7A), Rgb::Hex(0xC4508A), Rgb::Hex(0xF59A6A), Rgb::Hex(0xFFD89A)});
  Stars(cr, 0, 0, kW, 300, 90, 31, 0.5);
  // Each sun's glow is drawn before its disc, so the disc sits on its halo.
  Glow(cr, 700, 380, 260, Rgb::Hex(0xFFF0B0), 0.5);
  Circle(cr, 700, 380, 70);
  Fill(cr, Rgb::Hex(0xFFF6D8));
  Glow(cr, 1380, 300, 150, Rgb::Hex(0xFFC8A0), 0.45);
  Circle(cr, 1380, 300, 34);
  Fill(cr, Rgb::Hex(0xFFE6C8));
  const Rgb far = Rgb::Hex(0xD07A8A), mid = Rgb::Hex(0xB0506E), near = Rgb::Hex(0x8A3A5E);
  DrawRandom rnd(32);
  for (int i = 0; i < 6; ++i)
    Mesa(cr, 120 + i * 370 + rnd.Uniform(-50, 50), 700, rnd.Uniform(220, 320), rnd.Uniform(120, 200), far);
  Hills(cr, kW, kH, 720, 40, 10, 33, far.Darker(0.05), far.Darker(0.1));
  Arch(cr, 520, 780, 300, 200, mid);
  Arch(cr, 1560, 780, 260, 170, mid);
  for (int i = 0; i < 4; ++i)
    Mesa(cr, 260 + i * 520 + rnd.Uniform(-40, 40), 780, rnd.Uniform(160, 220), rnd.Uniform(90, 140), mid);
  Hills(cr, kW, kH, 800, 40, 8, 34, mid, mid.Darker(0.15));
  Hills(cr, kW, kH, 810, 50, 7, 35, near, near.Darker(0.3));
  for (int i = 0; i < 9; ++i) Cactus(cr, 90 + i * 235 + rnd.Uniform(-40, 40), 805, rnd.Uniform(50, 90));
  Haze(cr, 660, Rgb::Hex(0xB0607E), 0.45);
  return canvas.EncodePng();
}

void Aurora(cairo_t* cr, double y, double amplitude, const Rgb& color, double phase) {
  // Three bands, each 40 units lower and 0.7 radians further in phase than the last, are stroked
  // 60, 45 and 30 wide at 0.12 alpha so their overlaps build soft colour. The sine period is 2π x
  // 260, about 1634 units.
  for (int band = 0; band < 3; ++band) {
    cairo_new_path(cr);
    for (int i = 0; i <= 64; ++i) {
      const double x = i * kW / 64;
      const double yy = y + band * 40 + amplitude * std::sin(x / 260 + phase + band * 0.7);
      if (i == 0)
        cairo_move_to(cr, x, yy);
      else
        cairo_line_to(cr, x, yy);
    }
    Stroke(cr, color, 60 - band * 15, 0.12);
  }
}

void Spire(cairo_t* cr, double x, double base, double h, double w, const Rgb& color) {
  // The glow is drawn first so it lies behind the spire. The spire's shoulders sit at 0.85 h, and
  // a translucent white sliver on its left half, from the base up to 0.93 h, forms a facet.
  Glow(cr, x, base - h * 0.5, h * 0.6, color, 0.25);
  Polygon(cr, {{x - w / 2, base},
               {x - w * 0.3, base - h * 0.85},
               {x, base - h},
               {x + w * 0.3, base - h * 0.85},
               {x + w / 2, base}});
  Ink(cr, color.Darker(0.2), 4, Light::Vertical);
  Polygon(cr, {{x - w * 0.12, base}, {x - w * 0.12, base - h * 0.8}, {x, base - h * 0.93}, {x, base}});
  Fill(cr, Palette::White, 0.35);
}

Bytes CrystalValley() {
  Canvas canvas(static_cast<int>(kW), static_cast<int>(kH), Canvas::Alpha::Opaque);
  cairo_t* cr = canvas.Cr();
  Sky(cr, 0, 0, kW, kH, {Rgb::Hex(0x070A24), Rgb::Hex(0x122A5A), Rgb::Hex(0x1E5A80), Rgb::Hex(0x2A7A8A)});
  Stars(cr, 0, 0, kW, 700, 420, 41);
  Aurora(cr, 300, 60, Palette::Green, 0);
  Aurora(cr, 380, 80, Palette::Cyan, 2);
  Aurora(cr, 250, 50, Palette::Magenta, 4);
  Planet(cr, 1300, 300, 70, Rgb::Hex(0xE8EEFF));
  Hills(cr, kW, kH, 690, 170, 7, 42, Rgb::Hex(0x1E3E6A), Rgb::Hex(0x16305A));
  DrawRandom rnd(43);
  const Rgb colors[] = {Palette::Cyan, Rgb::Hex(0x8A7CFF), Palette::Magenta, Palette::Lime};
  // Fourteen spires stand 145 apart, their colours cycling through the four. Each colour is mixed
  // 35% towards the haze blue so the spires sit back.
  for (int i = 0; i < 14; ++i) {
    const double x = 60 + i * 145 + rnd.Uniform(-40, 40);
    Spire(cr, x, 790, rnd.Uniform(110, 240), rnd.Uniform(36, 60),
          colors[i % 4].Mix(Rgb::Hex(0x2A4A7A), 0.35));
  }
  Hills(cr, kW, kH, 790, 60, 10, 44, Rgb::Hex(0x24406E), Rgb::Hex(0x142848));
  Crystals(cr, 30, kW, 808, 1.4, 45);
  Hills(cr, kW, kH, 830, 30, 12, 46, Rgb::Hex(0x1A2E56), Rgb::Hex(0x0E1A36));
  Haze(cr, 620, Rgb::Hex(0x2A4A7A), 0.5);
  return canvas.EncodePng();
}
}  // namespace

std::vector<Bytes> GameBackPack() { return {AlienSky(), DesertSurface(), CrystalValley()}; }
