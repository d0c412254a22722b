/*
 * Draws the monsters' shared body parts straight onto the current cairo context in the caller's
 * coordinates. Each function builds a path with the shapes helpers and paints it at once with Ink,
 * Fill or Stroke. Horns and claws share the one bone colour. Maw builds on Teeth and KnockoutStars
 * on Star; Maw's clip sits inside a save/restore pair, so the caller's clip is unchanged
 * afterwards.
 */
#include "monster_parts.h"

#include <cmath>
#include <numbers>

#include "faces.h"
#include "ink.h"
#include "shapes.h"

namespace {
constexpr Rgb kBone = Rgb::Hex(0xFFF1C9);
}

void Horn(cairo_t* cr, double bx, double by, double length, double lean) {
  const double a = lean * std::numbers::pi / 180;
  // A lean of 0 points straight up, and positive leans tip to the right: lean 30 with length 20
  // puts the tip 10 right of the base and about 17.3 above it.
  const double tx = bx + length * std::sin(a), ty = by - length * std::cos(a);
  const double w = length * 0.32;
  cairo_move_to(cr, bx - w, by);
  cairo_curve_to(cr, bx - w * 0.6, by - length * 0.5, tx - w * 0.3, ty + length * 0.2, tx, ty);
  cairo_curve_to(cr, tx + w * 0.2, ty + length * 0.3, bx + w * 0.9, by - length * 0.4, bx + w, by);
  cairo_close_path(cr);
  Ink(cr, kBone, 1.8, Light::Vertical);
}

void ClawFoot(cairo_t* cr, double cx, double ground, double width, const Rgb& color) {
  const double h = width * 0.42;
  // The claws are painted before the foot so the ellipse covers their roots. All three sit right
  // of centre: width 20 puts them at cx+5, cx+9 and cx+13.
  for (int i = -1; i <= 1; ++i) {
    const double x = cx + width * 0.45 + i * 0.2 * width;
    Polygon(cr, {{x - 1.4, ground - h * 0.5}, {x + 2.6, ground - 0.2}, {x + 0.2, ground - h * 0.15}});
    Ink(cr, kBone, 1.2, Light::Flat);
  }
  Ellipse(cr, cx, ground - h / 2, width / 2, h / 2);
  Ink(cr, color);
}

void Maw(cairo_t* cr, double cx, double cy, double width, double height, double open) {
  // The 1.2 floor keeps a shut mouth (open 0) a thin dark slit instead of an ellipse with no
  // height.
  const double h = std::max(height * open, 1.2);
  Ellipse(cr, cx, cy, width / 2, h / 2);
  Ink(cr, Rgb::Hex(0x4A0B1C), 1.8, Light::Flat);
  cairo_save(cr);
  Ellipse(cr, cx, cy, width / 2, h / 2);
  cairo_clip(cr);
  // The tongue only shows once the mouth is more than 30 % open.
  if (open > 0.3) {
    Ellipse(cr, cx, cy + h * 0.38, width * 0.28, h * 0.22);
    Fill(cr, Rgb::Hex(0xE0506A));
  }
  // The tooth count follows the width: width 36 gives 8 upper teeth and 7 lower ones.
  const int n = static_cast<int>(width / 4.5);
  Teeth(cr, cx - width / 2, cx + width / 2, cy - h / 2 - 0.5, n, std::min(height * 0.32, h * 0.55 + 1.5),
        true);
  Teeth(cr, cx - width * 0.4, cx + width * 0.4, cy + h / 2 + 0.5, n - 1,
        std::min(height * 0.26, h * 0.45 + 1.2), false);
  cairo_restore(cr);
  Ellipse(cr, cx, cy, width / 2, h / 2);
  Stroke(cr, Palette::Ink, 1.8);
}

void KnockoutStars(cairo_t* cr, double cx, double cy, double radius, double turn) {
  for (int i = 0; i < 3; ++i) {
    const double a = turn + i * 2 * std::numbers::pi / 3;
    Star(cr, cx + radius * std::cos(a), cy + radius * 0.3 * std::sin(a), 3.2, 1.4, 5, a);
    Ink(cr, Palette::Yellow, 1.1);
  }
}
