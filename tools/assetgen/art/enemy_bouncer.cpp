// Enemy2: a one-eyed spiky ball on bat wings that bounces along its platform.
#include <cmath>
#include <numbers>

#include "enemy_drawings.h"
#include "faces.h"
#include "ink.h"
#include "monster_parts.h"
#include "shapes.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kGround = 70.5;
constexpr Rgb kSkin = Rgb::Hex(0x6A2FA8);
constexpr Rgb kSpikes = Rgb::Hex(0xE0407A);

// The wing hinges 10 units to the side of the centre and 2 above it. `side` (±1) mirrors every x
// of the outline.
void Wing(cairo_t* cr, double cx, double cy, int side, double flap) {
  cairo_save(cr);
  cairo_translate(cr, cx + side * 10, cy - 2);
  // `flap` is in degrees; multiplying by `side` makes the two wings turn as mirror images.
  cairo_rotate(cr, side * flap * kPi / 180);
  const double s = side;
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, s * 6, -10, s * 14, -13, s * 19, -9);
  cairo_curve_to(cr, s * 16, -5, s * 17, -2, s * 18, 1);
  cairo_curve_to(cr, s * 14, -1, s * 12, 1, s * 11, 4);
  cairo_curve_to(cr, s * 8, 1, s * 5, 2, 0, 6);
  cairo_close_path(cr);
  Ink(cr, kSkin.Darker(0.25), 1.8, Light::Vertical);
  cairo_restore(cr);
}

// The ball with its crown of spikes, its one eye and its mouth.
void Ball(cairo_t* cr, double cx, double cy, double rx, double ry, double eyeOpen, double mouthOpen,
          bool dead) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The ball is drawn in a space where its radius is 15, so rx = ry = 15 gives scale 1. Dividing
  // the outline width by rx / 15 keeps the line kOutline wide across.
  cairo_scale(cr, rx / 15, ry / 15);
  // The spike crown goes first, so the ball covers its inner part.
  Star(cr, 0, 0, 20, 14, 12, 0.13);
  Ink(cr, kSpikes, kOutline * 15 / rx);
  Circle(cr, 0, 0, 15);
  Ink(cr, kSkin, kOutline * 15 / rx);
  cairo_restore(cr);
  // The horns grow with ry, so they shrink as the dying ball flattens.
  Horn(cr, cx - 6, cy - ry + 2, 7 * ry / 15, -30);
  Horn(cr, cx + 6, cy - ry + 2, 7 * ry / 15, 30);
  const double ey = cy - ry * 0.2;
  if (dead) {
    DeadEye(cr, cx, ey, 4.5);
  } else {
    cairo_save(cr);
    cairo_translate(cr, cx, ey);
    // Scaling y by `eyeOpen` about the eye's centre narrows the eye: 1 wide open, 0.8 while
    // eating.
    cairo_scale(cr, 1, eyeOpen);
    AngryEye(cr, 0, 0, 7, 0.7, 1, Rgb::Hex(0xB6F03A));
    cairo_restore(cr);
    // The cyclops frowns with one heavy brow.
    Polygon(cr, {{cx - 8, ey - 7}, {cx + 8, ey - 7}, {cx + 5, ey - 4}, {cx, ey - 2.6}, {cx - 5, ey - 4}});
    Ink(cr, Palette::Ink, 1, Light::Flat);
  }
  Maw(cr, cx, cy + ry * 0.5, rx * 0.9, ry * 0.55, mouthOpen);
  Gloss(cr, cx - rx * 0.45, cy - ry * 0.5, rx * 0.25, ry * 0.15, 0.6);
}

void Walk(cairo_t* cr, int frame) {
  // The six walk frames make one full wing beat of ±30 degrees.
  const double phase = frame * 2 * kPi / 6;
  const double cx = 50, cy = 50.5;
  SoftShadow(cr, 50, kGround, 13, 2);
  const double flap = 30 * std::sin(phase);
  Wing(cr, cx, cy, -1, flap);
  Wing(cr, cx, cy, 1, flap);
  // The mouth opens between 0.05 and 0.55, a step of one radian out of phase with the wings.
  Ball(cr, cx, cy, 15, 15, 1, 0.3 + 0.25 * std::sin(phase + 1), false);
}

void Eat(cairo_t* cr, int frame) {
  // One entry per eat frame, five in all.
  const double open[5] = {0.4, 1.0, 0.2, 0.9, 0.5};
  const double cx = 50, cy = 50.5;
  SoftShadow(cr, 50, kGround, 14, 2);
  Wing(cr, cx, cy, -1, 35);
  Wing(cr, cx, cy, 1, 35);
  // Odd frames are 16.2 by 13.9 and even ones 14.25 by 15.8. rx times ry stays 225, so the ball
  // squashes without growing.
  const double squash = frame % 2 == 1 ? 1.08 : 0.95;
  Ball(cr, cx, cy, 15 * squash, 15 / squash, 0.8, open[frame], false);
}

void Die(cairo_t* cr, int frame) {
  // It loses its air: the ball sinks into a flat heap with drooping wings.
  const double ry[4] = {13, 10, 7, 4.5}, rx[4] = {16, 18.5, 21, 23};
  // The crown of spikes reaches a third beyond the ball: it rests on them.
  const double cx = 50, cy = kGround - ry[frame] * 20 / 15 - 1;
  // The spikes reach ry * 20 / 15 below the centre, so in frame 0 (ry 13) cy = 70.5 - 17.33 - 1 =
  // 52.17 and the spike tips stand 1 unit above the platform.
  SoftShadow(cr, 50, kGround, rx[frame], 2);
  Wing(cr, cx, cy + 4, -1, -40 - frame * 15);
  Wing(cr, cx, cy + 4, 1, -40 - frame * 15);
  // Eyes are crossed out and the mouth is left slightly open.
  Ball(cr, cx, cy, rx[frame], ry[frame], 1, 0.15, true);
  KnockoutStars(cr, cx, cy - ry[frame] - 9, 12, frame * 1.2);
}
}  // namespace

void DrawBouncer(cairo_t* cr, EnemyAction action, int frame) {
  switch (action) {
    case EnemyAction::Walk: Walk(cr, frame); break;
    case EnemyAction::Eat: Eat(cr, frame); break;
    case EnemyAction::Die: Die(cr, frame); break;
  }
}
