// Enemy1: a crimson horned chomper on two clawed feet.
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
// The platform height for this sprite, 51.5 as listed in enemies.h.
constexpr double kGround = 51.5;
constexpr Rgb kSkin = Rgb::Hex(0xD6283F);
constexpr Rgb kSpine = Rgb::Hex(0xFFB23E);

void Spots(cairo_t* cr, double cx, double cy) {
  // Each entry is an x offset, a y offset and a radius from the given centre.
  const double spots[][3] = {{-9, -6, 2.6}, {-3, -10, 1.8}, {-11, 2, 1.9}};
  for (const auto& s : spots) {
    Circle(cr, cx + s[0], cy + s[1], s[2]);
    Fill(cr, kSkin.Darker(0.35), 0.7);
  }
}

void Walk(cairo_t* cr, int frame) {
  // Six frames make one stride. The seventh walk frame (frame 6) lands on phase 2 pi, the same
  // pose as frame 0.
  const double phase = frame * 2 * kPi / 6;
  // The absolute sine lifts the body by up to 1.6 units twice per stride, once for each step.
  const double bob = -1.6 * std::abs(std::sin(phase));
  const double cx = 48, cy = 33 + bob;
  SoftShadow(cr, 50, kGround, 16, 2);
  // Far leg, tail, body, near leg.
  const Pt farHip{cx + 3, cy + 10};
  // The leg length is measured from the hip to 6 above the ground, where the clawed foot is drawn.
  // The far leg swings opposite to the near one (-22 against 22).
  const Pt farFoot = Swing(farHip, kGround - 6 - farHip.y, -22 * std::sin(phase));
  Limb(cr, farHip, farFoot, 7, kSkin.Darker(0.3));
  ClawFoot(cr, farFoot.x, kGround, 11, kSkin.Darker(0.3));
  Polygon(
      cr,
      {{cx - 14, cy + 2}, {cx - 29, cy - 6 + bob}, {cx - 25, cy - 1}, {cx - 31, cy + 2}, {cx - 14, cy + 8}});
  Ink(cr, kSkin.Darker(0.1));
  // Back spines.
  for (int i = 0; i < 4; ++i) {
    // The angles run from 1.15 pi to 1.66 pi, placing four spines around the upper left of the 16
    // by 14 body ellipse.
    const double a = kPi * (1.15 + i * 0.17);
    const double bx = cx + 16 * std::cos(a), by = cy + 14 * std::sin(a);
    // Each tip leans along the direction of its angle, away from the body.
    Polygon(cr, {{bx - 3, by + 1.5}, {bx + 1.5 * std::cos(a) * 4, by - 6}, {bx + 3, by + 1}});
    Ink(cr, kSpine, 1.6, Light::Vertical);
  }
  // One horn is drawn before the body and sits behind it; the second, after the body, stands in
  // front.
  Horn(cr, cx + 2, cy - 12, 8, 15);
  Ellipse(cr, cx, cy, 17, 14.5);
  Ink(cr, kSkin);
  Spots(cr, cx, cy);
  Horn(cr, cx + 9, cy - 11, 9, 30);
  const Pt hip{cx - 2, cy + 10};
  const Pt foot = Swing(hip, kGround - 6 - hip.y, 22 * std::sin(phase));
  Limb(cr, hip, foot, 7.5, kSkin.Darker(0.12));
  ClawFoot(cr, foot.x, kGround, 12, kSkin.Darker(0.12));
  // The face: an angry eye and a toothy grin at the front.
  AngryEye(cr, cx + 8, cy - 6.5, 5, 0.9, 1);
  AngryEye(cr, cx + 15, cy - 5.5, 3.8, 0.9, -1);
  // Frame 6 differs from frame 0 only here: the mouth is wider open, 0.9 against 0.6.
  const double open = frame == 6 ? 0.9 : 0.6 + 0.25 * std::sin(phase);
  Maw(cr, cx + 9, cy + 4.5, 19, 12, open);
  Gloss(cr, cx - 6, cy - 8, 5, 3, 0.5);
}

// Eating and dying face the viewer: the pictures serve both directions.
void FrontBody(cairo_t* cr, double cx, double cy, double rx, double ry) {
  Horn(cr, cx - 9, cy - ry + 3, 9 * ry / 15, -25);
  Horn(cr, cx + 9, cy - ry + 3, 9 * ry / 15, 25);
  Ellipse(cr, cx, cy, rx, ry);
  Ink(cr, kSkin);
  Spots(cr, cx + 2, cy + 2);
}

void Eat(cairo_t* cr, int frame) {
  const double open[3] = {1.0, 0.12, 0.6};
  const double cx = 50, cy = 31 + (frame == 1 ? 1 : 0);
  SoftShadow(cr, 50, kGround, 17, 2);
  for (int side : {-1, 1}) {
    Limb(cr, {cx + side * 7, cy + 10}, {cx + side * 8, kGround - 5.5}, 6, kSkin.Darker(0.15));
    ClawFoot(cr, cx + side * 8 - 1.5, kGround, 10, kSkin.Darker(0.15));
  }
  FrontBody(cr, cx, cy, 18, 15 - (frame == 1 ? 1 : 0));
  AngryEye(cr, cx - 6, cy - 7, 4.2, 1, 1);
  AngryEye(cr, cx + 6, cy - 7, 4.2, 1, -1);
  Maw(cr, cx, cy + 4, 22, 14, open[frame]);
  if (frame == 1) {
    // Crumbs fly while it chews.
    for (int i = 0; i < 4; ++i) {
      // Four crumbs 9 units apart, alternating between two heights.
      Circle(cr, cx - 14 + i * 9, cy - 4 - (i % 2) * 5, 1.2);
      Fill(cr, Palette::Tan);
    }
  }
}

void Die(cairo_t* cr, int frame) {
  // Squashed flatter and flatter, finally a puddle with crossed-out eyes.
  const double ry[3] = {11, 7.5, 4.5}, rx[3] = {20, 23, 26};
  // The body floats 2 units above the ground in frames 0 and 1, standing on stubby legs. In frame
  // 2 it rests flat: ry 4.5 gives cy 47, so its bottom touches 51.5.
  const double cx = 50, cy = kGround - ry[frame] - (frame == 2 ? 0 : 2);
  SoftShadow(cr, 50, kGround, rx[frame], 2);
  // In the last frame the body has flattened into a puddle with no legs.
  if (frame < 2) {
    for (int side : {-1, 1}) {
      Limb(cr, {cx + side * 8, cy + ry[frame] - 2}, {cx + side * 14, kGround - 2}, 5, kSkin.Darker(0.15));
    }
  }
  FrontBody(cr, cx, cy, rx[frame], ry[frame]);
  DeadEye(cr, cx - 7, cy - ry[frame] * 0.3, 2.8);
  DeadEye(cr, cx + 7, cy - ry[frame] * 0.3, 2.8);
  // Tongue out.
  Ellipse(cr, cx + 3, cy + ry[frame] * 0.45, 3, 2.2);
  Ink(cr, Rgb::Hex(0xF07890), 1.4);
  // The stars are placed 6 above the squashed top, and their phase turns with each frame.
  KnockoutStars(cr, cx, cy - ry[frame] - 6, 13, frame * 1.4);
}
}  // namespace

void DrawChomper(cairo_t* cr, EnemyAction action, int frame) {
  switch (action) {
    case EnemyAction::Walk: Walk(cr, frame); break;
    case EnemyAction::Eat: Eat(cr, frame); break;
    case EnemyAction::Die: Die(cr, frame); break;
  }
}
