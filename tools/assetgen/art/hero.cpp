/*
 * Draws the cosmonaut hero in a 100 x 100 design space and renders its sprite frames. DrawHero
 * picks one of two builders: DrawWalking draws a side view with near and far limbs taken from a
 * four-frame leg table, and DrawStanding draws a front view for the standing, jumping, waving and
 * dizzy poses. Both paint from back to front, ending with the collar and helmet, and place limbs
 * from joint angles through Swing. CosmonautPack renders each frame through HeroPicture, mirroring
 * the right-walking art to get the left-walking frames.
 */
#include "hero.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "faces.h"
#include "ink.h"
#include "limbs.h"
#include "shapes.h"

namespace {
constexpr Rgb kSuit = Palette::Suit;
constexpr Rgb kTrim = Palette::Orange;
constexpr Rgb kBoot = Rgb::Hex(0x5867A8);
constexpr Rgb kVisorTop = Rgb::Hex(0x17205E);
constexpr Rgb kVisorBottom = Rgb::Hex(0x2FA9E0);
// The line the soles stand on.
constexpr double kGround = 84;
// Thigh and shin lengths; kBootDrop is how far the sole lies below the ankle.
constexpr double kThigh = 6.5, kShin = 6.5, kBootDrop = 4.8;

struct Leg {
  double Thigh, Bend;  // degrees: thigh from straight down (+ forward), knee bend backwards
};

// The knee is the thigh length along Thigh; the shin then runs along Thigh − Bend. Example:
// Leg{26, 50} points the shin at −24 degrees.
Pt Ankle(Pt hip, Leg leg) { return Swing(Swing(hip, kThigh, leg.Thigh), kShin, leg.Thigh - leg.Bend); }

void DrawLeg(cairo_t* cr, Pt hip, Leg leg, bool far, bool side) {
  const Pt knee = Swing(hip, kThigh, leg.Thigh), ankle = Ankle(hip, leg);
  const Rgb suit = far ? kSuit.Darker(0.12) : kSuit;
  CurvedLimb(cr, {hip, knee, ankle}, 8, suit);
  // The boot: a rounded block, its toe forward in profile.
  const double back = side ? 4.5 : 6, front = side ? 7.5 : 6;
  // The boot runs from 1.5 above the ankle down to ankle.y + kBootDrop, which is why DrawWalking
  // subtracts kBootDrop to stand it on the ground.
  RoundRect(cr, ankle.x - back, ankle.y - 1.5, back + front, kBootDrop + 1.5, 3.2);
  Ink(cr, far ? kBoot.Darker(0.15) : kBoot, kOutline, Light::Vertical);
  // A lighter sole strip along the boot's bottom edge.
  RoundRect(cr, ankle.x - back + 0.5, ankle.y + kBootDrop - 1.8, back + front - 1, 1.6, 0.8);
  Fill(cr, kBoot.Lighter(0.5), 0.8);
}

void DrawArm(cairo_t* cr, Pt shoulder, double degrees, double bend, bool far) {
  // Upper arm 7 long, forearm 6.5 long at degrees + bend, and a trim-coloured hand of radius 4.
  const Pt elbow = Swing(shoulder, 7, degrees);
  const Pt hand = Swing(elbow, 6.5, degrees + bend);
  CurvedLimb(cr, {shoulder, elbow, hand}, 7.5, far ? kSuit.Darker(0.12) : kSuit);
  Circle(cr, hand.x, hand.y, 4);
  Ink(cr, far ? kTrim.Darker(0.15) : kTrim);
}

void DrawAntenna(cairo_t* cr, Pt base, double tilt) {
  const Pt tip = Swing(base, -10, tilt);  // negative length: upwards
  cairo_move_to(cr, base.x, base.y);
  cairo_curve_to(cr, base.x, base.y - 4, tip.x, tip.y + 4, tip.x, tip.y);
  Stroke(cr, Palette::Ink, 2.6);
  Glow(cr, tip.x, tip.y, 7, Palette::Yellow, 0.45);
  Circle(cr, tip.x, tip.y, 3);
  Ink(cr, Palette::Red);
  Gloss(cr, tip.x - 1, tip.y - 1, 1.2, 1, 0.9);
}

// Helmet with visor and the face behind the glass. `turn` shifts the visor
// towards the walking direction (0 facing the viewer).
void DrawHelmet(cairo_t* cr, Pt c, double turn, const HeroPose& pose) {
  Circle(cr, c.x, c.y, 16.5);
  Ink(cr, kSuit);
  // Ear pieces.
  const double earX = c.x - 15.5 + turn * 0.4;
  RoundRect(cr, earX - 2.5, c.y - 4, 5, 9, 2.5);
  Ink(cr, kTrim);
  if (turn < 1) {
    RoundRect(cr, c.x + 13, c.y - 4, 5, 9, 2.5);
    Ink(cr, kTrim);
  }
  // The visor moves right by turn and narrows 0.45 per unit. Example: turn 4.5 gives centre c.x +
  // 4.5 and half-width 9.975.
  const double vx = c.x + turn, rx = 12 - turn * 0.45;
  Ellipse(cr, vx, c.y + 1.5, rx, 10.8);
  cairo_save(cr);
  // clip_preserve keeps the visor path for the gradient fill. The eyes, blush, smile and gloss
  // drawn until the restore are all cut to the glass.
  cairo_clip_preserve(cr);
  FillVertical(cr, kVisorTop, kVisorBottom);
  // The face behind the glass.
  const double eyeY = c.y + 1.5, spread = turn > 0 ? 3.6 : 4.6;
  const double look = turn > 0 ? 0.6 : 0;
  const double open = pose.Eyes;
  const bool jump = pose.Pose == HeroPose::Kind::Jumping;
  if (pose.Pose == HeroPose::Kind::Dizzy) {
    for (int s : {-1, 1}) {
      cairo_new_sub_path(cr);
      for (int i = 0; i <= 40; ++i) {
        // Each dizzy eye is a spiral of 41 points whose radius grows 0.075 per step, from 0.2 to
        // 3.2, over about 2.7 turns.
        const double a = i * 0.42, r = 0.2 + i * 0.075;
        cairo_line_to(cr, vx + s * spread + r * std::cos(a), eyeY + r * std::sin(a));
      }
      Stroke(cr, Palette::White, 0.9);
    }
  } else {
    CuteEye(cr, vx - spread, eyeY, turn > 0 ? 2.7 : 3.3, Rgb::Hex(0x6B3B1F), open, look, jump ? -0.6 : 0);
    CuteEye(cr, vx + spread, eyeY, 3.3, Rgb::Hex(0x6B3B1F), open, look, jump ? -0.6 : 0);
  }
  Blush(cr, vx - spread - 2.2, eyeY + 4, 1.6);
  Blush(cr, vx + spread + 2.2, eyeY + 4, 1.6);
  // Jumping and waving share the wider laugh.
  const bool laugh = jump || pose.Pose == HeroPose::Kind::Waving;
  Smile(cr, vx + (turn > 0 ? 1 : 0), eyeY + 5.6, 4.4, laugh ? 0.8 : 0);
  // Reflections on the glass.
  Gloss(cr, vx - rx * 0.45, c.y - 4.5, rx * 0.45, 3.2, 0.7);
  cairo_restore(cr);
  // The outline is stroked after the restore, so the clip does not cut away its outer half.
  Ellipse(cr, vx, c.y + 1.5, rx, 10.8);
  Stroke(cr, Palette::Ink, kOutline);
  Gloss(cr, c.x - 9, c.y - 10, 4, 2.5, 0.8);
}

void DrawBody(cairo_t* cr, double left, double top, double right, double bottom) {
  RoundRect(cr, left, top, right - left, bottom - top, 9);
  Ink(cr, kSuit);
  cairo_save(cr);
  RoundRect(cr, left, top, right - left, bottom - top, 9);
  cairo_clip(cr);
  // The trim stripe is 1 wider on each side and clipped to the body, so its ends follow the
  // rounded corners; the outline is stroked again afterwards over them.
  cairo_rectangle(cr, left - 1, bottom - 7, right - left + 2, 3.6);
  Ink(cr, kTrim, 1.4, Light::Vertical);
  cairo_restore(cr);
  RoundRect(cr, left, top, right - left, bottom - top, 9);
  Stroke(cr, Palette::Ink, kOutline);
}

void DrawChestPanel(cairo_t* cr, double cx, double top) {
  RoundRect(cr, cx - 6, top, 12, 7, 2);
  Ink(cr, Palette::Slate, 1.4, Light::Vertical);
  const Rgb lights[] = {Palette::Red, Palette::Yellow, Palette::Green};
  for (int i = 0; i < 3; ++i) {
    Circle(cr, cx - 3 + 3 * i, top + 3.5, 1.3);
    Fill(cr, lights[i]);
  }
}

void DrawStanding(cairo_t* cr, const HeroPose& pose) {
  const bool jump = pose.Pose == HeroPose::Kind::Jumping;
  // Only the upper body rides on lift: 5 up while jumping, otherwise up to 1.2 with Breath. The
  // hips stay at 66, or 64 while jumping.
  const double lift = jump ? -5 : -pose.Breath * 1.2;
  SoftShadow(cr, 50, kGround, 16, 2.5, jump ? 0.15 : 0.3);
  // Dizzy tilts the antenna to 25; otherwise it sways from −8 as Breath rises.
  const double antennaTilt = pose.Pose == HeroPose::Kind::Dizzy ? 25 : -8 + pose.Breath * 10;
  DrawAntenna(cr, {57, 19 + lift}, antennaTilt);
  // Backpack peeking out at the sides.
  RoundRect(cr, 33.5, 45 + lift, 33, 21, 6);
  Ink(cr, kTrim.Darker(0.1));
  const double hipY = jump ? 64 : 66;
  // Jumping tucks the legs: thighs at ±20, knees bent ±50; otherwise they stand nearly straight,
  // splayed 4 degrees.
  const Leg left = jump ? Leg{-20, -50} : Leg{-4, 0}, right = jump ? Leg{20, 50} : Leg{4, 0};
  DrawLeg(cr, {44, hipY}, left, false, false);
  DrawLeg(cr, {56, hipY}, right, false, false);
  DrawBody(cr, 37, 46 + lift, 63, 70 + (jump ? -2 : 0));
  DrawChestPanel(cr, 50, 51 + lift);
  const double sway = pose.Breath * 4;
  double leftArm = -24 - sway, rightArm = 24 + sway, leftBend = 10, rightBend = -10;
  // Later poses override the default swing: jumping raises both arms to ±150, waving raises only
  // the right, and dizzy spreads both to ±40; each pose is one Kind, so only one of these applies.
  if (jump) leftArm = -150, rightArm = 150, leftBend = -15, rightBend = 15;
  if (pose.Pose == HeroPose::Kind::Waving) rightArm = 150 + pose.Breath * 20, rightBend = -35;
  if (pose.Pose == HeroPose::Kind::Dizzy) leftArm = -40, rightArm = 40;
  DrawArm(cr, {39, 51 + lift}, leftArm, leftBend, false);
  DrawArm(cr, {61, 51 + lift}, rightArm, rightBend, false);
  Ellipse(cr, 50, 47.5 + lift, 12.5, 3.6);
  Ink(cr, kTrim);
  DrawHelmet(cr, {50, 32 + lift}, 0, pose);
  if (pose.Pose == HeroPose::Kind::Dizzy) {
    for (int i = 0; i < 3; ++i) {
      // Three stars 2.1 radians apart on a flat 15 by 3.5 ring above the head; Breath turns the
      // ring.
      const double a = i * 2.1 + pose.Breath;
      Star(cr, 50 + 15 * std::cos(a), 12 + 3.5 * std::sin(a), 3.6, 1.6, 5, a);
      Ink(cr, Palette::Yellow, 1.2);
    }
  }
}

void DrawWalking(cairo_t* cr, const HeroPose& pose) {
  // Near leg, far leg per frame: contact, passing, contact, passing.
  static constexpr Leg kNear[4] = {{30, 0}, {4, 0}, {-26, 12}, {26, 50}};
  static constexpr Leg kFar[4] = {{-26, 12}, {26, 50}, {30, 0}, {4, 0}};
  // Masks any Step into 0..3, so the cycle repeats.
  const int f = pose.Step & 3;
  const Leg nearLeg = kNear[f], farLeg = kFar[f];
  // The lower foot stands on the ground; everything else rides on the hip.
  const double reach = std::max(Ankle({0, 0}, nearLeg).y, Ankle({0, 0}, farLeg).y);
  const double hipY = kGround - kBootDrop - reach;
  const double lift = hipY - 66;
  SoftShadow(cr, 50, kGround, 15, 2.5, 0.3);
  // The antenna tilts from −20, 6 further on odd frames, so it bobs with the step.
  DrawAntenna(cr, {43, 20 + lift}, -20 - f % 2 * 6);
  DrawLeg(cr, {48, hipY}, farLeg, true, true);
  // Each arm swings against its leg at 0.9 of the thigh angle. The far leg and arm go before the
  // body, the near ones after it.
  DrawArm(cr, {46, 52 + lift}, -0.9 * farLeg.Thigh, 25, true);
  // Backpack on the back.
  RoundRect(cr, 29, 45 + lift, 13, 21, 4);
  Ink(cr, kTrim.Darker(0.05), kOutline, Light::Vertical);
  cairo_move_to(cr, 32, 51 + lift);
  cairo_line_to(cr, 39, 51 + lift);
  cairo_move_to(cr, 32, 55 + lift);
  cairo_line_to(cr, 39, 55 + lift);
  Stroke(cr, kTrim.Darker(0.4), 1.2);
  DrawBody(cr, 38, 46 + lift, 61, 70 + lift);
  DrawChestPanel(cr, 54, 51 + lift);
  DrawLeg(cr, {52, hipY}, nearLeg, false, true);
  DrawArm(cr, {51, 52 + lift}, -0.9 * nearLeg.Thigh, 25, false);
  Ellipse(cr, 50, 47.5 + lift, 12, 3.6);
  Ink(cr, kTrim);
  // A turn of 4.5 shifts the visor forward and hides the right ear piece.
  DrawHelmet(cr, {50.5, 32 + lift}, 4.5, pose);
}
}  // namespace

void DrawHero(cairo_t* cr, const HeroPose& pose) {
  // Only Walking uses the side view; every other kind is drawn front-on by DrawStanding.
  if (pose.Pose == HeroPose::Kind::Walking)
    DrawWalking(cr, pose);
  else
    DrawStanding(cr, pose);
}

namespace {
Bytes HeroPicture(const HeroPose& pose, bool mirrored) {
  Canvas canvas(170, 170, 100, 100);
  if (mirrored) {
    // Translating by 100 and then flipping x maps each x to 100 − x, so the art faces the other
    // way within the same 100-unit box.
    cairo_translate(canvas.Cr(), 100, 0);
    cairo_scale(canvas.Cr(), -1, 1);
  }
  DrawHero(canvas.Cr(), pose);
  return canvas.EncodePng();
}
}  // namespace

std::vector<Bytes> CosmonautPack() {
  std::vector<Bytes> images;
  // Standing: breathing in and out, a blink on the third picture.
  const double breath[4] = {0, 0.5, 1, 0.5};
  for (int i = 0; i < 4; ++i)
    images.push_back(HeroPicture({HeroPose::Kind::Standing, breath[i], i == 2 ? 0.0 : 1.0, 0}, false));
  // Mirrored frames come first, giving 4 to 7 for walking left and 8 to 11 for walking right.
  for (bool left : {true, false})
    for (int i = 0; i < 4; ++i) images.push_back(HeroPicture({HeroPose::Kind::Walking, 0, 1, i}, left));
  // The spare poses jump, wave and dizzy fill frames 12 to 14, in that order.
  images.push_back(HeroPicture({HeroPose::Kind::Jumping, 0, 1, 0}, false));
  images.push_back(HeroPicture({HeroPose::Kind::Waving, 0.5, 1, 0}, false));
  images.push_back(HeroPicture({HeroPose::Kind::Dizzy, 0.3, 1, 0}, false));
  return images;
}
