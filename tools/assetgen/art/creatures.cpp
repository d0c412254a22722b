/*
 * Draws the four creature kinds with their rest and move animations in a 100 x 100 design space,
 * feet on kGround and facing right. DrawCreature picks a kind's drawing, and each frame index sets
 * the phase of that kind's waves, bobs and blinks. CreaturePicture puts one drawing on a 170-pixel
 * canvas and can mirror it to face left. CreaturePack then lays the pictures out in the order the
 * pack expects.
 */
#include "creatures.h"

#include <cmath>
#include <numbers>

#include "canvas.h"
#include "color.h"
#include "faces.h"
#include "ink.h"
#include "limbs.h"
#include "shapes.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kGround = 68.5;
constexpr Rgb kEyeBrown = Rgb::Hex(0x5A3418);

// A round spiky ball with a friendly face and glowing spike tips.
void DrawHedgehog(cairo_t* cr, bool moving, int frame) {
  // A hop sequence: on the ground, then up 3.2, then up 1.4. Only frames 0..2 are valid.
  const double hops[3] = {0, -3.2, -1.4};
  const double bob = moving ? hops[frame] : 0;
  const double cx = 50, cy = 51 + bob;
  // The shadow shrinks as the body rises: in frame 1 its size is 11.8 instead of 15.
  SoftShadow(cr, 50, kGround, 15 + bob, 2.2);
  // Feet, one lifted while hopping.
  for (int side : {-1, 1}) {
    // While moving, frame 1 lifts the left foot and frames 0 and 2 lift the right one.
    const double lift = moving && ((frame == 1) == (side < 0)) ? 2.2 : 0;
    Ellipse(cr, cx + side * 8, kGround - 2.4 - lift + (moving ? bob * 0.3 : 0), 5, 2.6);
    Ink(cr, Palette::Tan.Darker(0.25));
  }
  // The spike ring turns 6 degrees per frame while moving and 3 degrees while resting; at rest it
  // also grows by 0.5 per frame.
  const double turn = (moving ? frame * 6.0 : frame * 3.0) * kPi / 180;
  const Rgb spikes = Palette::HedgehogKind.Darker(0.2);
  {
    // Spikes on the back and sides only: none poke out under the feet.
    SavedState saved(cr);
    // Clips everything below cy + 9, so the spike star is cut off under the body.
    cairo_rectangle(cr, 0, 0, 100, cy + 9);
    cairo_clip(cr);
    Star(cr, cx, cy - 1, 23 + (moving ? 0 : frame * 0.5), 15, 16, turn);
    Ink(cr, spikes);
  }
  // Glowing tips: the mutation, pulsing from picture to picture.
  for (int i = 0; i < 16; ++i) {
    // Tip 0 points straight up; the rest follow every 22.5 degrees.
    const double a = turn + i * 2 * kPi / 16 - kPi / 2;
    if (std::sin(a) > 0.35) continue;  // the lower tips hide behind the face
    const double r = 20.5 + (moving ? 0 : frame * 0.5);
    const double pulse = 0.5 + 0.5 * std::sin(i * 1.7 + frame * 2.1);
    Glow(cr, cx + r * std::cos(a), cy - 1 + r * std::sin(a), 3.2, Palette::Yellow, 0.35 + 0.5 * pulse);
  }
  Ellipse(cr, cx, cy + 4, 15, 12.5);
  Ink(cr, Palette::Tan);
  // Rest frame 2 passes 0 instead of 1 to both eyes.
  const double blink = !moving && frame == 2 ? 0 : 1;
  CuteEye(cr, cx - 6, cy + 1, 4.2, kEyeBrown, blink);
  CuteEye(cr, cx + 6, cy + 1, 4.2, kEyeBrown, blink);
  Ellipse(cr, cx, cy + 7, 2.6, 1.9);
  Ink(cr, Palette::Ink, 0, Light::Flat);
  Gloss(cr, cx - 0.8, cy + 6.4, 0.9, 0.6, 0.9);
  Smile(cr, cx, cy + 9.6, 5, moving ? 0.7 : 0);
  Blush(cr, cx - 10, cy + 6, 2.4);
  Blush(cr, cx + 10, cy + 6, 2.4);
}

// A plump green caterpillar with spots, antennae and little feet.
void DrawCaterpillar(cairo_t* cr, bool moving, int frame) {
  // A quarter turn per frame, so the four frames make one full cycle.
  const double phase = frame * kPi / 2;
  const double radii[4] = {6.8, 7.8, 8.4, 8.8};
  double segY[5];
  for (int i = 0; i < 5; ++i) {
    // Moving lifts each segment between 0 and 3.6 units, with a lag of 1.25 radians per segment so
    // that a hump travels along the body. At rest there is only a ±0.6 wobble.
    const double wave = moving ? 3.6 * (0.5 + 0.5 * std::sin(phase - i * 1.25)) : 0.6 * std::sin(phase + i);
    segY[i] = -wave;
  }
  SoftShadow(cr, 50, kGround, 27, 2.2);
  const Rgb body = Palette::CaterpillarKind;
  for (int i = 0; i < 4; ++i) {
    // Body segments sit at x 26, 36.5, 47 and 57.5, and their radii grow toward the head.
    const double x = 26 + i * 10.5, y = 59 + segY[i];
    // The feet are drawn before each segment's circle, so the body covers their tops.
    Ellipse(cr, x - 2, kGround - 1.6, 2.4, 1.7);
    Ellipse(cr, x + 3, kGround - 1.6, 2.4, 1.7);
    Ink(cr, Palette::Olive, 1.4);
    Circle(cr, x, y, radii[i]);
    Ink(cr, body);
    Circle(cr, x - 1, y - radii[i] * 0.45, radii[i] * 0.28);
    Fill(cr, Palette::Yellow, 0.9);
  }
  const double hx = 71, hy = 52 + segY[4];
  // Antennae sway while resting, bob while crawling.
  const double sway = 10 * std::sin(phase);
  for (int side : {-1, 1}) {
    const Pt base{hx + side * 4, hy - 9};
    const Pt tip = Swing(base, -11, side * 14 + sway);
    cairo_move_to(cr, base.x, base.y);
    cairo_curve_to(cr, base.x, base.y - 5, tip.x - side * 2, tip.y + 3, tip.x, tip.y);
    Stroke(cr, Palette::Ink, 1.8);
    Circle(cr, tip.x, tip.y, 2.6);
    Ink(cr, Palette::Magenta, 1.4);
  }
  Circle(cr, hx, hy, 12);
  Ink(cr, body.Lighter(0.15));
  const double blink = !moving && frame == 3 ? 0 : 1;
  CuteEye(cr, hx - 3, hy - 2, 3.9, kEyeBrown, blink, 0.5);
  CuteEye(cr, hx + 5.5, hy - 2, 3.9, kEyeBrown, blink, 0.5);
  Smile(cr, hx + 2.5, hy + 5, 5.5, moving ? 0.6 : 0);
  Blush(cr, hx + 9, hy + 3, 2);
}

// A round blue fish that learnt to walk on two little legs.
void DrawFish(cairo_t* cr, bool moving, int frame) {
  // A third of a turn per frame, so the three frames loop.
  const double phase = frame * 2 * kPi / 3;
  const double bob = moving ? -1.2 * std::abs(std::sin(phase)) : 0;
  const double cx = 52, cy = 50 + bob;
  const Rgb body = Palette::FishKind;
  SoftShadow(cr, 52, kGround, 16, 2.2);
  // Legs: stepping while moving.
  for (int side : {-1, 1}) {
    // The right leg is half a cycle behind the left, so the legs step in turn.
    const double swing = moving ? 24 * std::sin(phase + (side > 0 ? kPi : 0)) : 0;
    const Pt hip{cx + side * 5, cy + 9};
    // The leg's length is taken from the hip down to just above the ground.
    const Pt foot = Swing(hip, kGround - 2 - hip.y, swing);
    Limb(cr, hip, foot, 3.2, Palette::Orange);
    Ellipse(cr, foot.x + 1.8, foot.y + 0.2, 3.6, 2);
    Ink(cr, Palette::Orange.Darker(0.1), 1.6);
  }
  // Tail: a fan that sways.
  const double tail = (moving ? 14 : 7) * std::sin(phase);
  cairo_save(cr);
  cairo_translate(cr, cx - 15, cy);
  cairo_rotate(cr, tail * kPi / 180);
  cairo_move_to(cr, 2, 0);
  cairo_curve_to(cr, -6, -4, -10, -12, -13, -11);
  cairo_curve_to(cr, -10, -4, -10, 4, -13, 11);
  cairo_curve_to(cr, -10, 12, -6, 4, 2, 0);
  cairo_close_path(cr);
  Ink(cr, body.Darker(0.1));
  cairo_restore(cr);
  // Dorsal fin.
  const double fin = 2 * std::sin(phase + 1);
  cairo_move_to(cr, cx - 10, cy - 9);
  cairo_curve_to(cr, cx - 6, cy - 19 - fin, cx + 4, cy - 19 + fin, cx + 8, cy - 10);
  cairo_close_path(cr);
  Ink(cr, Palette::Cyan.Darker(0.15));
  Ellipse(cr, cx, cy, 18, 12.5);
  Ink(cr, body);
  // Belly and scales.
  cairo_save(cr);
  Ellipse(cr, cx, cy, 18, 12.5);
  cairo_clip(cr);
  Ellipse(cr, cx + 2, cy + 9, 15, 6.5);
  Fill(cr, Palette::Sky.Lighter(0.4));
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, cx - 14 + i * 4.5, cy - 1, 3, -kPi / 2, kPi / 2);
    // Starting a new sub-path after each arc stops cairo from joining the next arc to this one
    // with a straight line.
    cairo_new_sub_path(cr);
  }
  Stroke(cr, body.Lighter(0.35), 1.3);
  cairo_restore(cr);
  Ellipse(cr, cx, cy, 18, 12.5);
  Stroke(cr, Palette::Ink, kOutline);
  Gloss(cr, cx - 6, cy - 6, 6, 2.5, 0.6);
  // Side fin flaps.
  cairo_save(cr);
  cairo_translate(cr, cx - 1, cy + 2);
  cairo_rotate(cr, (moving ? 20 : 10) * std::sin(phase + 2) * kPi / 180);
  Ellipse(cr, -4, 1, 5, 2.6);
  Ink(cr, Palette::Cyan.Darker(0.1), 1.6);
  cairo_restore(cr);
  const double blink = !moving && frame == 1 ? 0 : 1;
  CuteEye(cr, cx + 9, cy - 3, 5, kEyeBrown, blink, 0.5);
  Circle(cr, cx + 16.5, cy + 3.5, moving ? 2.2 : 1.6);
  Ink(cr, Rgb::Hex(0xB0243F), 1.4);
  Blush(cr, cx + 9, cy + 4.5, 2.2);
  if (!moving) {
    // A bubble rises from the mouth.
    const double by = cy - 4 - frame * 5;
    Circle(cr, cx + 21 + frame, by, 1.6 + frame * 0.5);
    Stroke(cr, Palette::White, 0.9, 0.9);
  }
}

// A snail with a pink spiral shell and eyes on stalks.
void DrawSnail(cairo_t* cr, bool moving, int frame) {
  const double phase = frame * 2 * kPi / 3;
  const double stretch = moving ? 3.5 * std::sin(phase) : 0;
  const Rgb skin = Rgb::Hex(0xD9F28C);
  SoftShadow(cr, 50, kGround, 27, 2.2);
  // The foot.
  const double front = 78 + stretch, back = 22 - stretch * 0.3;
  cairo_move_to(cr, back, kGround - 1);
  cairo_curve_to(cr, back + 4, kGround - 9, front - 14, kGround - 9, front - 8, kGround - 14);
  cairo_curve_to(cr, front - 6, kGround - 26, front + 4, kGround - 24, front + 2, kGround - 12);
  cairo_curve_to(cr, front + 1, kGround - 4, front - 6, kGround - 1, front - 10, kGround - 1);
  cairo_close_path(cr);
  Ink(cr, skin);
  // Eye stalks.
  const double sway = (moving ? 5 : 9) * std::sin(phase);
  const Pt head{front - 4, kGround - 21};
  for (int side : {0, 1}) {
    const Pt tip = Swing(head, -13, (side ? 22 : 2) + sway * (side ? 1 : -0.6));
    cairo_move_to(cr, head.x - 1 + side * 3, head.y);
    cairo_line_to(cr, tip.x, tip.y);
    // The same stalk line is stroked wide in the outline colour, and then, because the path was
    // preserved, narrow in skin colour on top.
    SetSource(cr, Palette::Ink);
    cairo_set_line_width(cr, 4.4);
    cairo_stroke_preserve(cr);
    SetSource(cr, skin);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    CuteEye(cr, tip.x, tip.y, 4.4, kEyeBrown, !moving && frame == 2 ? 0 : 1, 0.5);
  }
  Smile(cr, front - 1, kGround - 15, 4.4, moving ? 0.6 : 0);
  Blush(cr, front - 5, kGround - 17, 1.8);
  // Shell with a spiral.
  const double sx = 42 - stretch * 0.2, sy = 47 + (moving ? -std::abs(std::sin(phase)) : 0);
  Circle(cr, sx, sy, 16.5);
  Ink(cr, Palette::SnailKind);
  // With no current point, the first line_to acts as a move_to, so the spiral starts at its own
  // centre.
  cairo_new_sub_path(cr);
  for (int i = 0; i <= 60; ++i) {
    // The spiral has 61 points, turning 0.22 radians per step (about 2.1 turns in all) while its
    // radius grows from 1 to 14.2.
    const double a = i * 0.22 + kPi, r = 1 + i * 0.22;
    cairo_line_to(cr, sx + 1 + r * std::cos(a), sy + 1 + r * std::sin(a));
  }
  Stroke(cr, Palette::SnailKind.Darker(0.45), 2.2);
  Gloss(cr, sx - 6, sy - 8, 5, 3, 0.8);
}
}  // namespace

void DrawCreature(cairo_t* cr, CreatureKind kind, bool moving, int frame) {
  switch (kind) {
    case CreatureKind::Hedgehog: DrawHedgehog(cr, moving, frame); break;
    case CreatureKind::Caterpillar: DrawCaterpillar(cr, moving, frame); break;
    case CreatureKind::Fish: DrawFish(cr, moving, frame); break;
    case CreatureKind::Snail: DrawSnail(cr, moving, frame); break;
  }
}

namespace {
Bytes CreaturePicture(CreatureKind kind, bool moving, int frame, bool facingLeft) {
  Canvas canvas(170, 170, 100, 100);
  if (facingLeft) {
    // Mirrors the design space about x = 50, after the canvas scale, so the same drawing faces
    // left.
    cairo_translate(canvas.Cr(), 100, 0);
    cairo_scale(canvas.Cr(), -1, 1);
  }
  DrawCreature(canvas.Cr(), kind, moving, frame);
  return canvas.EncodePng();
}
}  // namespace

std::vector<Bytes> CreaturePack(CreatureKind kind) {
  std::vector<Bytes> images;
  // The hedgehog is drawn only facing right: rest frames 0..2, then move frames 3..5.
  if (kind == CreatureKind::Hedgehog) {
    for (bool moving : {false, true})
      for (int f = 0; f < 3; ++f) images.push_back(CreaturePicture(kind, moving, f, false));
    return images;
  }
  // The other kinds come left-facing first, each with rest then move, which gives 16 pictures for
  // the caterpillar and 12 for the fish and the snail.
  const int frames = kind == CreatureKind::Caterpillar ? 4 : 3;
  for (bool left : {true, false})
    for (bool moving : {false, true})
      for (int f = 0; f < frames; ++f) images.push_back(CreaturePicture(kind, moving, f, left));
  return images;
}
