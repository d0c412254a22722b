/*
 * Draws the four platform block pictures with cairo and returns them as PNG bytes in a fixed
 * order: mossy rock, metal panel, ice, landing pad. Every drawer goes through Slab, which fills
 * the shared rounded slab, clips to it while the drawer adds its own detail, then strokes the
 * outline on top. The slab bounds are shared constants in the 0 to 100 coordinates all drawers
 * use.
 */
#include "blocks.h"

#include <functional>

#include "canvas.h"
#include "draw_random.h"
#include "ink.h"
#include "shapes.h"

namespace {
// A block sprite is 2.56 units wide but blocks stand 1.76 apart, and a
// platform's box is 1.5 units thick: the visible slab is the middle 72 % by
// 58.6 %, its top edge exactly where the creatures and the hero stand.
constexpr double kLeft = 14, kRight = 86, kTop = 20.7, kBottom = 79.3;
// The slab is therefore 72 by 58.6 units.
constexpr double kWidth = kRight - kLeft, kHeight = kBottom - kTop;

// cairo_clip clears the current path, so Slab rebuilds this path for the fill, the clip and the
// outline.
void SlabPath(cairo_t* cr) { RoundRect(cr, kLeft, kTop, kWidth, kHeight, 4); }

void Slab(cairo_t* cr, const Rgb& body, const std::function<void()>& inside) {
  SlabPath(cr);
  Ink(cr, body, 0, Light::Vertical);
  // Saving and restoring limits the clip to the inner detail, so the outline drawn afterwards is
  // not cut in half at the slab edge.
  cairo_save(cr);
  SlabPath(cr);
  cairo_clip(cr);
  inside();
  cairo_restore(cr);
  SlabPath(cr);
  Stroke(cr, Palette::Ink, 2.6);
}

void MossyRock(cairo_t* cr) {
  const Rgb rock = Rgb::Hex(0x7A4FA8), moss = Rgb::Hex(0x4FE3A0);
  Slab(cr, rock, [&] {
    // A fixed seed draws the same spots on every run.
    DrawRandom rnd(11);
    for (int i = 0; i < 9; ++i) {
      Ellipse(cr, rnd.Uniform(20, 80), rnd.Uniform(40, 76), rnd.Uniform(3, 6), rnd.Uniform(2, 4));
      Fill(cr, rock.Darker(0.3), 0.7);
    }
    for (int i = 0; i < 5; ++i) {
      Circle(cr, rnd.Uniform(20, 80), rnd.Uniform(42, 74), rnd.Uniform(1, 2));
      Fill(cr, rock.Lighter(0.4), 0.8);
    }
    // The moss cap with drips over the edge.
    cairo_move_to(cr, kLeft - 2, kTop - 2);
    cairo_line_to(cr, kRight + 2, kTop - 2);
    cairo_line_to(cr, kRight + 2, kTop + 12);
    // Scallops are 12 wide from x = 86 down: 86, 74, 62, 50, 38 and 26, six drips ending exactly
    // at kLeft = 14.
    for (double x = kRight; x > kLeft; x -= 12)
      cairo_curve_to(cr, x - 3, kTop + 20, x - 9, kTop + 20, x - 12, kTop + 12);
    cairo_close_path(cr);
    Ink(cr, moss, 1.8, Light::Vertical);
    cairo_rectangle(cr, kLeft, kTop, kWidth, 3);
    Fill(cr, moss.Lighter(0.5), 0.8);
  });
}

void MetalPanel(cairo_t* cr) {
  const Rgb steel = Rgb::Hex(0x5B7BC8);
  Slab(cr, steel, [&] {
    RoundRect(cr, kLeft + 5, kTop + 6, kWidth - 10, kHeight - 12, 3);
    Ink(cr, steel.Darker(0.12), 1.6, Light::Vertical);
    // A glowing strip along the middle.
    RoundRect(cr, kLeft + 12, 47, kWidth - 24, 6, 3);
    Fill(cr, Palette::Cyan);
    Glow(cr, 50, 50, 26, Palette::Cyan, 0.35);
    // Four rivets, 9 units in from the sides and 10 from top and bottom.
    for (double x : {kLeft + 9, kRight - 9})
      for (double y : {kTop + 10, kBottom - 10}) {
        Circle(cr, x, y, 2.4);
        Ink(cr, Palette::Steel.Lighter(0.3), 1.2);
      }
    cairo_rectangle(cr, kLeft, kTop, kWidth, 4);
    Fill(cr, Palette::White, 0.45);
  });
}

void Ice(cairo_t* cr) {
  const Rgb ice = Rgb::Hex(0x7FD8F5);
  Slab(cr, ice, [&] {
    Polygon(cr, {{kLeft, 45}, {40, 30}, {62, 50}, {kRight, 36}, {kRight, kBottom}, {kLeft, kBottom}});
    Fill(cr, ice.Darker(0.12));
    Polygon(cr, {{30, kBottom}, {48, 58}, {70, kBottom}});
    Fill(cr, ice.Darker(0.22));
    cairo_move_to(cr, 26, 40);
    cairo_line_to(cr, 34, 52);
    cairo_move_to(cr, 66, 58);
    cairo_line_to(cr, 74, 68);
    Stroke(cr, Palette::White, 2, 0.8);
    // A cap of snow.
    cairo_move_to(cr, kLeft - 2, kTop - 2);
    cairo_line_to(cr, kRight + 2, kTop - 2);
    cairo_line_to(cr, kRight + 2, kTop + 7);
    // Snow scallops are 18 wide: from 86 through 68, 50 and 32, four of them ending at 14.
    for (double x = kRight; x > kLeft; x -= 18)
      cairo_curve_to(cr, x - 5, kTop + 12, x - 13, kTop + 12, x - 18, kTop + 7);
    cairo_close_path(cr);
    Ink(cr, Rgb::Hex(0xF4FCFF), 1.6, Light::Vertical);
  });
}

void LandingPad(cairo_t* cr) {
  const Rgb metal = Rgb::Hex(0x444C78);
  Slab(cr, metal, [&] {
    cairo_rectangle(cr, kLeft, kTop, kWidth, 12);
    Fill(cr, Palette::Yellow);
    // Stripes start 12 left of the slab so the leftmost slanted one still covers the edge; the
    // clip trims the overhang.
    for (double x = kLeft - 12; x < kRight; x += 12)
      Polygon(cr, {{x, kTop + 12}, {x + 6, kTop + 12}, {x + 18, kTop}, {x + 12, kTop}});
    Fill(cr, Palette::Night);
    cairo_move_to(cr, kLeft, kTop + 12);
    cairo_line_to(cr, kRight, kTop + 12);
    Stroke(cr, Palette::Ink, 2);
    for (double x : {32.0, 50.0, 68.0}) {
      Glow(cr, x, 58, 7, Palette::Green, 0.6);
      Circle(cr, x, 58, 2.6);
      Ink(cr, Palette::Lime, 1.2);
    }
    cairo_rectangle(cr, kLeft, kBottom - 8, kWidth, 8);
    Fill(cr, metal.Darker(0.3));
  });
}
}  // namespace

std::vector<Bytes> BlocksPack() {
  std::vector<Bytes> images;
  // The order here is the order of pictures in the pack.
  for (auto draw : {MossyRock, MetalPanel, Ice, LandingPad}) {
    Canvas canvas(128, 128, 100, 100);
    draw(canvas.Cr());
    images.push_back(canvas.EncodePng());
  }
  return images;
}
