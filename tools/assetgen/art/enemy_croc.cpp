// Enemy4: a long spiny crocodile-lizard, twice as wide as tall.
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
// The platform height for the croc, 64.6 as listed in enemies.h.
constexpr double kGround = 64.6;
constexpr Rgb kSkin = Rgb::Hex(0x3E8A4E);
constexpr Rgb kBelly = Rgb::Hex(0xF2B250);
constexpr Rgb kRidge = Rgb::Hex(0xFF7A2E);

void LegAt(cairo_t* cr, double x, double bodyY, double swing, bool far) {
  // Far legs are darker, which sets them behind the body.
  const Rgb c = far ? kSkin.Darker(0.3) : kSkin.Darker(0.1);
  const Pt hip{x, bodyY + 6};
  // The leg reaches from the hip to 5.5 above the ground, where ClawFoot draws the foot.
  const Pt foot = Swing(hip, kGround - 5.5 - hip.y, swing);
  Limb(cr, hip, foot, 6.5, c);
  ClawFoot(cr, foot.x, kGround, 10, c);
}

// The jaws: the upper one turns up by `open` degrees around the hinge.
void Head(cairo_t* cr, double hx, double hy, double open, bool dead) {
  // Lower jaw.
  cairo_move_to(cr, hx - 6, hy + 2);
  cairo_curve_to(cr, hx + 15, hy + 9, hx + 33, hy + 8, hx + 42, hy + 4);
  cairo_curve_to(cr, hx + 42, hy + 9, hx + 30, hy + 13, hx - 4, hy + 12);
  cairo_close_path(cr);
  Ink(cr, kBelly);
  // The lower teeth point up from the lower jaw.
  Teeth(cr, hx + 8, hx + 38, hy + 5.5, 6, 4, false);
  cairo_save(cr);
  cairo_translate(cr, hx - 2, hy + 3);
  cairo_rotate(cr, -open * kPi / 180);
  // Translate, rotate, translate back: the upper jaw turns about the hinge at (hx - 2, hy + 3).
  // Negating `open` turns it counter-clockwise on screen, so the snout tip rises.
  cairo_translate(cr, -(hx - 2), -(hy + 3));
  // Only jaws opened more than 5 degrees show the red inside; walking opens them 0 to 12 degrees,
  // so it appears in some frames only.
  if (open > 5) {
    // The red inside of the mouth shows between the jaws.
    Polygon(cr, {{hx - 2, hy + 3}, {hx + 40, hy + 1}, {hx + 40, hy + 6}});
    Fill(cr, Rgb::Hex(0x8A1830));
  }
  // The upper teeth are drawn before the upper jaw, which then covers their roots.
  Teeth(cr, hx + 8, hx + 42, hy + 1, 7, 5, true);
  cairo_move_to(cr, hx - 8, hy - 10);
  cairo_curve_to(cr, hx + 8, hy - 16, hx + 30, hy - 8, hx + 46, hy - 3);
  cairo_curve_to(cr, hx + 48, hy + 1, hx + 44, hy + 2, hx + 40, hy + 1.5);
  cairo_line_to(cr, hx - 4, hy + 3);
  cairo_close_path(cr);
  Ink(cr, kSkin.Lighter(0.05));
  Circle(cr, hx + 40, hy - 3, 1.2);
  Fill(cr, Palette::Ink);
  // The eye sits in a bump on the head.
  Circle(cr, hx + 10, hy - 12, 6.5);
  // The eye bump is still inside the rotation, so it rides up with the upper jaw.
  Ink(cr, kSkin.Lighter(0.05));
  if (dead)
    DeadEye(cr, hx + 10, hy - 12, 3);
  else
    AngryEye(cr, hx + 10, hy - 12, 4.4, 0.9, 1);
  // Ending the rotation here leaves the caller's transform untouched.
  cairo_restore(cr);
}

// `squash` scales the heights only, for the flattened dying frames. `wave` bends the tail.
void Body(cairo_t* cr, double cy, double wave, double squash) {
  // Tail, body, ridge of spines along the back.
  cairo_move_to(cr, 62, cy - 9 * squash);
  // The tail runs from the body at x 62 to its tip at x 6, where the wave moves it 1.5 times as
  // much.
  cairo_curve_to(cr, 40, cy - 6 * squash + wave, 22, cy + wave, 6, cy + 4 + wave * 1.5);
  cairo_curve_to(cr, 24, cy + 8 + wave, 44, cy + 10 * squash, 62, cy + 10 * squash);
  cairo_close_path(cr);
  Ink(cr, kSkin);
  // Nine spines run from x 58 to 134. The middle one (i = 4) stands highest, and each step away
  // lowers a spine by 0.5.
  for (int i = 0; i < 9; ++i) {
    const double x = 58 + i * 9.5;
    const double top = cy - 13 * squash + std::abs(i - 4) * 0.5;
    Polygon(cr, {{x - 4, top + 3}, {x + 1, top - 6 * squash}, {x + 4, top + 3}});
    Ink(cr, kRidge, 1.6, Light::Vertical);
  }
  // The body spans x 54 to 146 and covers the spines' roots.
  Ellipse(cr, 100, cy, 46, 13 * squash);
  Ink(cr, kSkin);
  cairo_save(cr);
  Ellipse(cr, 100, cy, 46, 13 * squash);
  // Clipping to the body keeps the belly band and the dark spots inside it.
  cairo_clip(cr);
  Ellipse(cr, 100, cy + 11 * squash, 44, 6 * squash);
  Fill(cr, kBelly);
  for (int i = 0; i < 5; ++i) {
    Ellipse(cr, 74 + i * 13, cy - 5 * squash, 3.4, 2.2 * squash);
    Fill(cr, kSkin.Darker(0.3), 0.6);
  }
  cairo_restore(cr);
  // The outline is stroked last, over the clipped belly's edges.
  Ellipse(cr, 100, cy, 46, 13 * squash);
  Stroke(cr, Palette::Ink, kOutline);
  Gloss(cr, 86, cy - 8 * squash, 16, 2.5, 0.45);
}

void Walk(cairo_t* cr, int frame) {
  // Four walk frames make one stride.
  const double phase = frame * kPi / 2;
  const double cy = 44 - 0.8 * std::abs(std::sin(phase));
  SoftShadow(cr, 100, kGround, 62, 2.5);
  const double s = 22 * std::sin(phase);
  // The far back leg and the near front leg take the same swing (-s), as do the other two (s), so
  // diagonal pairs move together.
  LegAt(cr, 76, cy, -s, true);
  LegAt(cr, 124, cy, s, true);
  Body(cr, cy, 3 * std::sin(phase), 1);
  LegAt(cr, 70, cy, s, false);
  LegAt(cr, 118, cy, -s, false);
  // The jaw opens 0 to 12 degrees, one radian out of phase with the legs.
  Head(cr, 140, cy - 1, 6 + 6 * std::sin(phase + 1), false);
}

void Eat(cairo_t* cr, int frame) {
  // Jaw angles in degrees, one per eat frame: wide, nearly shut, half open.
  const double open[3] = {40, 2, 25};
  const double cy = 44;
  SoftShadow(cr, 100, kGround, 62, 2.5);
  LegAt(cr, 76, cy, 0, true);
  LegAt(cr, 124, cy, 0, true);
  // The tail flicks between the two sides.
  Body(cr, cy, frame == 1 ? 2 : -2, 1);
  LegAt(cr, 70, cy, 0, false);
  LegAt(cr, 118, cy, 0, false);
  Head(cr, 140, cy - 1, open[frame], false);
}

void Die(cairo_t* cr, int frame) {
  // Flattened to the ground, legs splayed, the eye crossed out.
  const double squash[3] = {0.8, 0.6, 0.42};
  // The body's bottom is 13 * squash below cy, so it lies 1 unit above the ground. In frame 2,
  // squash 0.42 gives cy = 64.6 - 5.46 - 1 = 58.14.
  const double cy = kGround - 13 * squash[frame] - 1;
  SoftShadow(cr, 100, kGround, 64, 2.5);
  // Each leg pair splays outward, one leg 10 units back and one 16 units forward.
  for (double x : {70.0, 118.0}) {
    Limb(cr, {x, cy + 4}, {x - 10, kGround - 5}, 6, kSkin.Darker(0.1));
    Limb(cr, {x + 6, cy + 4}, {x + 16, kGround - 5}, 6, kSkin.Darker(0.1));
  }
  Body(cr, cy, 0, squash[frame]);
  // The head lies on the ground, its lower jaw flat on the platform.
  const double hy = kGround - 14.5;
  // The lower jaw's bottom is 12 below `hy`, so hy = kGround - 14.5 keeps the head near the
  // platform whatever the squash.
  Head(cr, 140, hy, 14, true);
  // Tongue out.
  Ellipse(cr, 168, hy + 8, 4, 2);
  Ink(cr, Rgb::Hex(0xF07890), 1.4);
  // The stars are placed over the head end, and their phase turns with each frame.
  KnockoutStars(cr, 152, cy - 22, 14, frame * 1.3);
}
}  // namespace

void DrawCroc(cairo_t* cr, EnemyAction action, int frame) {
  switch (action) {
    case EnemyAction::Walk: Walk(cr, frame); break;
    case EnemyAction::Eat: Eat(cr, frame); break;
    case EnemyAction::Die: Die(cr, frame); break;
  }
}
