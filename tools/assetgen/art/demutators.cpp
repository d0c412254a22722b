/*
 * Draws one station per creature kind in three opening states: 0 closed, 1 part open, 2 fully
 * open. DrawDemutator paints in layers, from the stand and body through the hatch to the badge,
 * with sparkles added for the open state, so later layers overlap earlier ones. The kind's colour,
 * taken from the palette, is shared with the creature and ties the two together. DemutatorPack
 * returns 12 pictures at 340 pixels, grouped by kind with the three openings in order.
 */
#include "demutators.h"

#include <cmath>
#include <numbers>

#include "canvas.h"
#include "ink.h"
#include "shapes.h"

namespace {
constexpr double kPi = std::numbers::pi;

// These are the same palette colours the creatures are drawn in; white is returned only for a
// value outside the enum.
Rgb KindColor(CreatureKind kind) {
  switch (kind) {
    case CreatureKind::Hedgehog: return Palette::HedgehogKind;
    case CreatureKind::Caterpillar: return Palette::CaterpillarKind;
    case CreatureKind::Fish: return Palette::FishKind;
    case CreatureKind::Snail: return Palette::SnailKind;
  }
  return Palette::White;
}

void DrawStand(cairo_t* cr, double deck, double ground) {
  SoftShadow(cr, 50, ground, 30, 3, 0.35);
  // Only the caterpillar's ground (94.7) lies below the deck (80), so only its station gets a
  // column, 12.7 units tall, with a footplate.
  if (ground > deck + 1) {
    // A column lifts the station to its deck.
    RoundRect(cr, 41, deck - 2, 18, ground - deck - 2, 3);
    Ink(cr, Palette::Steel.Darker(0.15), kOutline, Light::Vertical);
    for (double y = deck + 2; y < ground - 5; y += 4.5) {
      cairo_move_to(cr, 43, y);
      cairo_line_to(cr, 57, y);
    }
    Stroke(cr, Palette::Slate, 1.2);
    RoundRect(cr, 30, ground - 5, 40, 5, 2.5);
    Ink(cr, Palette::Slate, kOutline, Light::Vertical);
  }
  RoundRect(cr, 22, deck - 7, 56, 7, 3.5);
  Ink(cr, Palette::Slate.Lighter(0.2), kOutline, Light::Vertical);
  // Hazard stripes on the deck's edge.
  cairo_save(cr);
  RoundRect(cr, 22, deck - 7, 56, 7, 3.5);
  cairo_clip(cr);
  // Slanted bars every 7 units, starting outside the deck so that the clip trims their ends
  // cleanly.
  for (double x = 18; x < 82; x += 7) {
    Polygon(cr, {{x, deck}, {x + 3.5, deck}, {x + 7.5, deck - 7}, {x + 4, deck - 7}});
  }
  Fill(cr, Palette::Yellow, 0.85);
  cairo_restore(cr);
  RoundRect(cr, 22, deck - 7, 56, 7, 3.5);
  Stroke(cr, Palette::Ink, kOutline);
}

void DrawBadge(cairo_t* cr, CreatureKind kind) {
  const Rgb color = KindColor(kind);
  Glow(cr, 50, 17, 17, color, 0.35);
  Circle(cr, 50, 17, 12.5);
  Ink(cr, color);
  Circle(cr, 50, 17, 9.6);
  Ink(cr, Palette::White, 1.4, Light::Flat);
  cairo_save(cr);
  Circle(cr, 50, 17, 9.6);
  cairo_clip(cr);
  // The creature itself, small, as the station's sign.
  cairo_translate(cr, 50, 17);
  cairo_scale(cr, 0.3, 0.3);
  cairo_translate(cr, -50, -52);
  DrawCreature(cr, kind, false, 0);
  cairo_restore(cr);
}

void DrawHatch(cairo_t* cr, CreatureKind kind, int opening) {
  const Rgb color = KindColor(kind);
  const double cx = 50, cy = 52, r = 15;
  // The glowing inside, seen as the doors part.
  cairo_save(cr);
  Circle(cr, cx, cy, r);
  cairo_clip(cr);
  Circle(cr, cx, cy, r);
  Fill(cr, color.Darker(0.55));
  if (opening > 0) {
    Glow(cr, cx, cy, r * (opening == 2 ? 1.3 : 0.9), color.Lighter(0.5), 1.0);
    Glow(cr, cx, cy, r * 0.6, Palette::White, opening == 2 ? 0.95 : 0.6);
    cairo_new_path(cr);
    for (int arm = 0; arm < 3; ++arm) {
      cairo_new_sub_path(cr);
      for (int i = 0; i <= 30; ++i) {
        // Three swirl arms, 120 degrees apart, turned by `opening` radians, so the swirl differs
        // between the two open states.
        const double a = arm * 2 * kPi / 3 + i * 0.14 + opening, rr = 1 + i * 0.45;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
      }
    }
    Stroke(cr, Palette::White, 1.2, 0.7);
  }
  // Two sliding doors.
  const double gap = opening == 0 ? 0 : opening == 1 ? 6 : r + 1;
  for (int side : {-1, 1}) {
    const double inner = cx + side * gap;
    // The left door spans from cx − 16 to cx − gap, and the right door from cx + gap to cx + 16.
    cairo_rectangle(cr, side < 0 ? cx - r - 1 : inner, cy - r - 1, r + 1 - gap, 2 * r + 2);
    Ink(cr, color.Mix(Palette::Steel, 0.35), 1.4, Light::Vertical);
    for (int k = -1; k <= 1; ++k) {
      Circle(cr, inner - side * 3, cy + k * 7, 0.9);
      Fill(cr, Palette::Slate);
    }
  }
  cairo_restore(cr);
  // The window frame.
  Circle(cr, cx, cy, r + 2.5);
  Circle(cr, cx, cy, r);
  // Even-odd filling of the two circles leaves only the ring between them; the rule is set back
  // afterwards so that later fills are not hollowed.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Ink(cr, Palette::Steel, kOutline, Light::Vertical);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    Circle(cr, cx + (r + 1.25) * std::cos(a), cy + (r + 1.25) * std::sin(a), 0.8);
    Fill(cr, Palette::Slate);
  }
  if (opening == 2) Gloss(cr, cx - 6, cy - 7, 5, 3, 0.5);
}

void DrawBody(cairo_t* cr, CreatureKind kind, int opening, double deck) {
  const Rgb color = KindColor(kind);
  const double top = 24, bottom = deck - 6;
  // Antennae with signal lamps.
  for (int side : {-1, 1}) {
    const double x = 50 + side * 17;
    cairo_move_to(cr, x, top + 6);
    cairo_line_to(cr, x + side * 4, top - 6);
    Stroke(cr, Palette::Ink, 2.2);
    // The antenna lamps show red when closed, yellow when part open and green when open.
    const Rgb lamp = opening == 0 ? Palette::Red : opening == 1 ? Palette::Yellow : Palette::Green;
    Glow(cr, x + side * 4, top - 7, 6, lamp, 0.5);
    Circle(cr, x + side * 4, top - 7, 2.6);
    Ink(cr, lamp, 1.4);
  }
  RoundRect(cr, 25, top, 50, bottom - top, 16);
  Ink(cr, Palette::Suit, kOutline, Light::Round);
  // The kind's colour band and side panels.
  cairo_save(cr);
  RoundRect(cr, 25, top, 50, bottom - top, 16);
  cairo_clip(cr);
  cairo_rectangle(cr, 24, bottom - 10, 52, 5);
  Ink(cr, color, 1.4, Light::Vertical);
  cairo_rectangle(cr, 24, bottom - 4, 52, 6);
  Fill(cr, Palette::Steel.Darker(0.1));
  cairo_restore(cr);
  RoundRect(cr, 25, top, 50, bottom - top, 16);
  Stroke(cr, Palette::Ink, kOutline);
  Gloss(cr, 33, top + 12, 4, 8, 0.7);
  // Indicator lights beside the hatch.
  for (int i = 0; i < 3; ++i) {
    // opening + 1 of the three light pairs are lit: one, two or all three.
    const bool lit = i < opening + 1;
    const double y = 46 + i * 5.5;
    for (int side : {-1, 1}) {
      Circle(cr, 50 + side * 21, y, 1.6);
      Ink(cr, lit ? color.Lighter(0.3) : Palette::Slate, 1);
    }
  }
}
}  // namespace

void DrawDemutator(cairo_t* cr, CreatureKind kind, int opening) {
  const double deck = 80;
  const double ground = kind == CreatureKind::Caterpillar ? 94.7 : deck;
  DrawStand(cr, deck, ground);
  DrawBody(cr, kind, opening, deck);
  DrawHatch(cr, kind, opening);
  DrawBadge(cr, kind);
  if (opening == 2) {
    // Five small stars at angles 1.3 radians apart, on an ellipse 20 wide and 18 tall around the
    // hatch.
    for (int i = 0; i < 5; ++i) {
      const double a = i * 1.3;
      Star(cr, 50 + 20 * std::cos(a), 52 + 18 * std::sin(a), 2.6, 0.9, 4, 0);
      Fill(cr, Palette::White, 0.9);
    }
  }
}

std::vector<Bytes> DemutatorPack() {
  std::vector<Bytes> images;
  for (CreatureKind kind :
       {CreatureKind::Hedgehog, CreatureKind::Caterpillar, CreatureKind::Fish, CreatureKind::Snail}) {
    for (int opening = 0; opening < 3; ++opening) {
      Canvas canvas(340, 340, 100, 100);
      DrawDemutator(canvas.Cr(), kind, opening);
      images.push_back(canvas.EncodePng());
    }
  }
  return images;
}
