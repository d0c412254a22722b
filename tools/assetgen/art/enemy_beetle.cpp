// Enemy3: a toxic green beetle with red eyes and snapping pincers.
#include <cmath>
#include <numbers>

#include "enemy_drawings.h"
#include "faces.h"
#include "ink.h"
#include "limbs.h"
#include "monster_parts.h"
#include "shapes.h"

namespace {
constexpr double kPi = std::numbers::pi;
// The platform height for this sprite, matching 70.5 in enemies.h.
constexpr double kGround = 70.5;
constexpr Rgb kShell = Rgb::Hex(0x1F7A5E);
constexpr Rgb kBelly = Rgb::Hex(0x24303F);
constexpr Rgb kStripe = Rgb::Hex(0xB6F03A);
constexpr Rgb kEye = Rgb::Hex(0xFF3A3A);

// A jointed leg: up to the knee, then down to the ground.
void Leg(cairo_t* cr, Pt hip, double footX, double ground, bool far) {
  // The knee sits 55% of the way towards the foot and 9 units above the hip, so the leg arches.
  // For example, hip (38, 61) and foot x 28 put the knee at (32.5, 52).
  const Pt knee{hip.x + (footX - hip.x) * 0.55, hip.y - 9};
  cairo_move_to(cr, hip.x, hip.y);
  cairo_line_to(cr, knee.x, knee.y);
  cairo_line_to(cr, footX, ground - 0.8);
  SetSource(cr, Palette::Ink);
  cairo_set_line_width(cr, 4.6);
  // The same path is stroked twice, a wide ink stroke and then a 2.2-wide coloured one, leaving
  // 1.2 units of outline on each side.
  cairo_stroke_preserve(cr);
  // Far legs keep the plain belly colour, so they read as further back than the lightened near
  // ones.
  SetSource(cr, far ? kBelly : kBelly.Lighter(0.25));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
}

void Pincers(cairo_t* cr, double x, double y, double open, int dir) {
  for (int side : {-1, 1}) {
    // The two halves turn by half of `open` radians in opposite directions, so `open` is the full
    // angle between them.
    const double a = side * open * 0.5;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Multiplying by `dir` here and on every x below mirrors both the shape and its turn, so -1
    // points the pincer left.
    cairo_rotate(cr, a * dir);
    cairo_move_to(cr, 0, side * 1.5);
    cairo_curve_to(cr, dir * 6, side * 4, dir * 10, side * 2, dir * 11, -side * 2.5);
    cairo_curve_to(cr, dir * 8, side * 0.2, dir * 5, side * 0.5, 0, -side * 1.5);
    cairo_close_path(cr);
    Ink(cr, Rgb::Hex(0x3A2A20), 1.4, Light::Flat);
    cairo_restore(cr);
  }
}

// The upper half of an ellipse: the beetle's domed shell.
void DomePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  // With y pointing down, angles pi to 2 pi sweep over the top of the unit circle; the scale turns
  // it into the upper half of an rx by ry ellipse.
  cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
  cairo_close_path(cr);
  // Restoring keeps the built path but drops the scale, so later strokes are not stretched by rx
  // and ry.
  cairo_restore(cr);
}

void Shell(cairo_t* cr, double cx, double cy, double rx, double ry) {
  DomePath(cr, cx, cy, rx, ry);
  Ink(cr, kShell);
  // The dome is built a second time to serve as the clip, so the spots and the band stay inside
  // the shell.
  DomePath(cr, cx, cy, rx, ry);
  cairo_save(cr);
  cairo_clip(cr);
  for (int i = -1; i <= 1; ++i) {
    Ellipse(cr, cx + i * rx * 0.45, cy - ry * 0.55, rx * 0.13, ry * 0.18);
    Fill(cr, kStripe, 0.9);
  }
  cairo_move_to(cr, cx - rx, cy - ry * 0.15);
  cairo_line_to(cr, cx + rx, cy - ry * 0.15);
  Stroke(cr, kStripe, 1.6, 0.9);
  // The clip is lifted before the gloss and the thorns; the thorns stand out above the ridge.
  cairo_restore(cr);
  Gloss(cr, cx - rx * 0.35, cy - ry * 0.7, rx * 0.3, ry * 0.15, 0.7);
  // A row of thorns along the shell's ridge.
  for (int i = -1; i <= 1; ++i) {
    // The middle thorn sits at the full height ry and the side ones at 0.88 ry, following the
    // dome. The side tips lean outward by 1.5 units.
    const double x = cx + i * rx * 0.42, y = cy - ry * (i == 0 ? 1.0 : 0.88);
    Polygon(cr, {{x - 2.6, y + 1.5}, {x + i * 1.5, y - 6}, {x + 2.6, y + 1.5}});
    Ink(cr, Rgb::Hex(0xFF5A3A), 1.4, Light::Vertical);
  }
}

void Walk(cairo_t* cr, int frame) {
  // The four walk frames step through 0, 90, 180 and 270 degrees of one stride.
  const double phase = frame * kPi / 2;
  const double cx = 46, cy = 61;
  SoftShadow(cr, 50, kGround, 22, 2);
  // Alternating tripods: the far legs step against the near ones.
  const double stepA = 4 * std::sin(phase), stepB = -stepA;
  for (int i = 0; i < 3; ++i)
    Leg(cr, {cx - 8 + i * 8, cy}, cx - 20 + i * 18 + (i % 2 ? stepA : stepB), kGround, true);
  Ellipse(cr, cx, cy + 1, 19, 4);
  Ink(cr, kBelly, kOutline, Light::Flat);
  Shell(cr, cx, cy, 20, 15);
  for (int i = 0; i < 3; ++i)
    Leg(cr, {cx - 10 + i * 9, cy + 2}, cx - 24 + i * 22 + (i % 2 ? stepB : stepA), kGround, false);
  const double hx = 69, hy = 60 + 0.8 * std::sin(phase);
  // The pincers open between 0.1 and 0.7 radians over the stride.
  Pincers(cr, hx + 5, hy + 3, 0.4 + 0.3 * std::sin(phase), 1);
  Circle(cr, hx, hy, 8.5);
  Ink(cr, kBelly.Lighter(0.15));
  for (int side : {-1, 1}) {
    const Pt base{hx + side * 2, hy - 6};
    const Pt tip{hx + side * 5 + 4, hy - 15 + std::sin(phase + side)};
    cairo_move_to(cr, base.x, base.y);
    cairo_curve_to(cr, base.x, base.y - 4, tip.x - 3, tip.y, tip.x, tip.y);
    Stroke(cr, Palette::Ink, 1.4);
  }
  Glow(cr, hx + 3, hy - 1.5, 8, kEye, 0.6);
  AngryEye(cr, hx + 1.5, hy - 1.5, 3.3, 0.9, 1, kEye);
  AngryEye(cr, hx + 6.3, hy - 1, 2.6, 0.9, -1, kEye);
}

// Eating faces the viewer: the head in front of the shell, pincers snapping.
void Eat(cairo_t* cr, int frame) {
  // Indexed by frame, for the three eat frames that LayoutOf gives the beetle.
  const double open[3] = {1.3, 0.05, 0.8};
  const double cx = 50, cy = 57;
  SoftShadow(cr, 50, kGround, 24, 2);
  for (int side : {-1, 1})
    for (int i = 0; i < 3; ++i)
      Leg(cr, {cx + side * (6 + i * 3), cy}, cx + side * (16 + i * 6), kGround, i == 1);
  Shell(cr, cx, cy, 22, 16);
  Circle(cr, cx, cy + 1, 8.5);
  Ink(cr, kBelly.Lighter(0.15));
  Glow(cr, cx, cy - 2, 8, kEye, 0.5);
  AngryEye(cr, cx - 3.5, cy - 2, 2.8, 1, 1, kEye);
  AngryEye(cr, cx + 3.5, cy - 2, 2.8, 1, -1, kEye);
  Pincers(cr, cx - 2, cy + 7, open[frame], -1);
  // The mirrored pair points out to either side of the mouth.
  Pincers(cr, cx + 2, cy + 7, open[frame], 1);
}

void Die(cairo_t* cr, int frame) {
  // It topples onto its back, legs up, and lies still.
  const double tilt[3] = {0.6, kPi, kPi};
  // Turned over, it lies on its shell and thorns.
  const double cx = 50, cy = frame == 0 ? 47.5 : 51.5;
  // The shadow stays in screen space, outside the rotation below.
  SoftShadow(cr, 50, kGround, 22, 2);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // After this, everything is drawn in the beetle's own frame centred on (cx, cy). The tilt is 0.6
  // radians while it topples, then pi, upside down.
  cairo_rotate(cr, tilt[frame]);
  const double curl = frame == 2 ? 0.45 : 1.0;
  for (int i = 0; i < 3; ++i) {
    const double hx = -8 + i * 8;
    // A different kick per leg and per frame makes the legs twitch.
    const double kick = std::sin(frame * 2.0 + i) * 3;
    // The foot's "ground" is measured in the rotated frame, so it points up on screen once the
    // beetle is turned over. It is 15 units from the hip, or 7.85 with the last frame's curl of
    // 0.45.
    Leg(cr, {hx, 2}, hx + (i - 1) * 6 * curl + kick, 2 + 13 * curl, false);
  }
  Shell(cr, 0, 2, 20, 14);
  // Under the pi rotation, the head at local (21, 3) lands at (cx - 21, cy - 3), that is (29,
  // 48.5).
  Circle(cr, 21, 3, 7.5);
  Ink(cr, kBelly.Lighter(0.15));
  DeadEye(cr, 19, 1, 1.9);
  DeadEye(cr, 24, 1, 1.9);
  cairo_restore(cr);
  // The stars are drawn after the restore, upright above the body, and their phase advances with
  // each frame.
  KnockoutStars(cr, cx, cy - 24, 13, frame * 1.3);
}
}  // namespace

void DrawBeetle(cairo_t* cr, EnemyAction action, int frame) {
  switch (action) {
    case EnemyAction::Walk: Walk(cr, frame); break;
    case EnemyAction::Eat: Eat(cr, frame); break;
    case EnemyAction::Die: Die(cr, frame); break;
  }
}
