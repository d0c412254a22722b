/*
 * Draws the pick-up sprites in a 100 x 100 design space and encodes each as a PNG. Each Draw
 * function paints straight onto a cairo context at the centre (50, 50), and Picture wraps it in a
 * Canvas whose pixel size scales that space. The pack functions call Picture once per picture, and
 * the order of their loops is the order of the pictures in each returned vector. Frame arguments
 * index small fixed arrays, so each drawing relies on the frame range its pack passes.
 */
#include "bonuses.h"

#include <cmath>
#include <numbers>

#include "canvas.h"
#include "ink.h"
#include "lettering.h"
#include "shapes.h"

namespace {
constexpr double kPi = std::numbers::pi;

// Face and rim colours and the printed text of one score coin.
struct CoinLook {
  Rgb Face, Rim;
  const char* Label;
};

// Each of the four coin values gets its own colours and label; the return after the switch is
// reached only for a value outside the enum.
CoinLook LookOf(ScoreCoin coin) {
  switch (coin) {
    case ScoreCoin::Plus100: return {Palette::Gold, Rgb::Hex(0xE08A00), "+100"};
    case ScoreCoin::Plus50: return {Rgb::Hex(0x9FE0FF), Rgb::Hex(0x3A8DD8), "+50"};
    case ScoreCoin::Plus10: return {Rgb::Hex(0x8BE86A), Rgb::Hex(0x3FA52E), "+10"};
    case ScoreCoin::Minus10: return {Rgb::Hex(0x9A4AD0), Rgb::Hex(0x5A1E8A), "-10"};
  }
  return {};
}

// A four-armed white star whose inner radius is 0.28 of its outer radius, so r = 7 gives arms
// about 2 units thick at the centre.
void Sparkle(cairo_t* cr, double x, double y, double r, double alpha = 1) {
  Star(cr, x, y, r, r * 0.28, 4, 0);
  Fill(cr, Palette::White, alpha);
}
}  // namespace

// Layered back to front: a glow, an optional spiky ring for the minus coin, the rim disc, the face
// disc, the label, then highlights on top.
void DrawScoreCoin(cairo_t* cr, const FontBook& fonts, ScoreCoin coin) {
  const CoinLook look = LookOf(coin);
  // The minus coin alone gets a magenta glow, a star behind its rim, a pink label outline and no
  // sparkle.
  const bool minus = coin == ScoreCoin::Minus10;
  Glow(cr, 50, 50, 36, minus ? Palette::Magenta : look.Face, 0.45);
  if (minus) {
    // The bad coin is spiky.
    Star(cr, 50, 50, 31, 25, 14, 0);
    Ink(cr, look.Rim);
  }
  Circle(cr, 50, 50, 27);
  Ink(cr, look.Rim);
  Circle(cr, 50, 50, 21.5);
  Ink(cr, look.Face, 1.6);
  // The label's size is fitted from its own text, so "+100" and "+10" come out at different sizes.
  const double size = Lettering::FitSize(fonts, FontId::Title, {look.Label}, 34, 15);
  Lettering label(fonts, FontId::Title, size);
  LetterStyle style{Palette::White, minus ? Rgb::Hex(0xFFC2E0) : Rgb::Hex(0xFFF6C8), 2.2};
  label.DrawCentered(cr, look.Label, 50, 51, style);
  Gloss(cr, 40, 36, 10, 5, 0.7);
  if (!minus) Sparkle(cr, 71, 30, 7);
}

// Any kind other than 1 or 2 draws the violet gem. Frame must be 0..2 for kind 1 and kind 3, and
// 0..1 for kind 2, because of the arrays and the cases below.
void DrawCrystal(cairo_t* cr, int kind, int frame) {
  if (kind == 1) {
    // A blue diamond; a glint runs over its facets.
    const Rgb c = Rgb::Hex(0x38B8FF);
    Glow(cr, 50, 52, 40, c, 0.4);
    // The outline is a pentagon: a flat crown from x 36 to 64, widening to the girdle at y 40,
    // down to a point at y 88.
    const Pt left{22, 40}, right{78, 40}, bottom{50, 88};
    Polygon(cr, {{36, 22}, {64, 22}, right, bottom, left});
    Ink(cr, c, 2.6);
    Polygon(cr, {{36, 22}, {64, 22}, {70, 40}, {30, 40}});
    Fill(cr, c.Lighter(0.5));
    Polygon(cr, {{30, 40}, {50, 88}, {40, 40}});
    Fill(cr, c.Lighter(0.25));
    Polygon(cr, {{60, 40}, {50, 88}, {70, 40}});
    Fill(cr, c.Darker(0.25));
    cairo_move_to(cr, left.x, left.y);
    cairo_line_to(cr, right.x, right.y);
    Stroke(cr, Palette::Ink, 1.4);
    // The glint steps left to right across the crown, one position per frame.
    const double gx[3] = {34, 50, 66};
    Gloss(cr, gx[frame], 31, 7, 4, 0.9);
    Sparkle(cr, gx[frame] + 6, 24, 10);
  } else if (kind == 2) {
    // A long green emerald that pulses.
    const Rgb c = Rgb::Hex(0x3FE07A);
    // Frame 0 is the dim state and frame 1 the bright one: a wider, stronger glow, a lighter
    // centre and a sparkle.
    Glow(cr, 50, 50, frame == 0 ? 34 : 44, c, frame == 0 ? 0.35 : 0.6);
    Polygon(cr, {{50, 10}, {70, 28}, {70, 72}, {50, 90}, {30, 72}, {30, 28}});
    Ink(cr, c, 2.6);
    Polygon(cr, {{50, 22}, {60, 32}, {60, 68}, {50, 78}, {40, 68}, {40, 32}});
    Fill(cr, c.Lighter(frame == 0 ? 0.3 : 0.5));
    Polygon(cr, {{60, 32}, {70, 28}, {70, 72}, {60, 68}});
    Fill(cr, c.Darker(0.25));
    Gloss(cr, 45, 36, 4, 9, 0.8);
    if (frame == 1) Sparkle(cr, 64, 20, 11);
  } else {
    // A violet round-cut gem whose facets catch the light in turn.
    const Rgb c = Rgb::Hex(0xB45CFF);
    Glow(cr, 50, 50, 40, c, 0.4);
    Pt rim[8];
    // Eight rim points on a radius of 33, offset by 22.5 degrees so that the octagon has flat
    // sides at the top, bottom and sides.
    for (int i = 0; i < 8; ++i) {
      const double a = i * kPi / 4 + kPi / 8;
      rim[i] = {50 + 33 * std::cos(a), 50 + 33 * std::sin(a)};
    }
    Polygon(cr, {rim[0], rim[1], rim[2], rim[3], rim[4], rim[5], rim[6], rim[7]});
    Ink(cr, c, 2.6);
    const Pt centre{50, 50};
    for (int i = 0; i < 8; ++i) {
      Polygon(cr, {centre, rim[i], rim[(i + 1) % 8]});
      // The brightest facet moves 8/3 facets per frame, so three frames make one full turn. In
      // frame 0 facet 0 has light 1 and facet 4 has light 0. In frame 1 the peak sits at 2.67, and
      // the nearest facet, 3, gets about 0.93.
      const double light = 0.5 + 0.5 * std::cos((i - 8.0 * frame / 3) * kPi / 4);
      // light 1 gives the colour lightened by 0.55, and light 0 gives it darkened by 0.3.
      Fill(cr, c.Lighter(0.55 * light).Darker(0.3 * (1 - light)), 0.9);
    }
    Polygon(cr, {{50, 34}, {66, 50}, {50, 66}, {34, 50}});
    Ink(cr, c.Lighter(0.35), 1.4, Light::Round);
    Gloss(cr, 38, 34, 7, 4, 0.8);
    Sparkle(cr, frame == 0 ? 28 : frame == 1 ? 72 : 54, frame == 2 ? 76 : 26, 9);
  }
}

// Frame must be 0..4, because it indexes the sparkle arrays. Frame 3, for example, turns the flake
// by 36 degrees.
void DrawSnowflake(cairo_t* cr, int frame) {
  // Six-fold: five 12-degree turns make a seamless loop.
  const double turn = frame * 12 * kPi / 180;
  Glow(cr, 50, 50, 40, Palette::Sky, 0.5);
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, turn);
  // The same arms are stroked twice: first wide and dark as an outline, then narrow and pale on
  // top.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    for (int arm = 0; arm < 6; ++arm) {
      const double a = arm * kPi / 3;
      // (ux, uy) points along the arm and (vx, vy) is perpendicular to it, so the branches can be
      // placed in the arm's own frame.
      const double ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, 30 * ux, 30 * uy);
      for (double at : {13.0, 21.0}) {
        const double len = at < 15 ? 9 : 7;
        cairo_move_to(cr, at * ux, at * uy);
        // Each branch leaves the spine at 45 degrees. The branch at 13 has length 9, so it ends
        // 19.3 along the arm and 6.3 to the side.
        cairo_line_to(cr, (at + len * 0.7) * ux + len * 0.7 * vx, (at + len * 0.7) * uy + len * 0.7 * vy);
        cairo_move_to(cr, at * ux, at * uy);
        cairo_line_to(cr, (at + len * 0.7) * ux - len * 0.7 * vx, (at + len * 0.7) * uy - len * 0.7 * vy);
      }
    }
    if (pass == 0)
      Stroke(cr, Palette::Blue.Darker(0.45), 9);
    else
      Stroke(cr, Rgb::Hex(0xE6F8FF), 4.5);
  }
  // Still inside the rotated frame, so the hub is centred at the flake's middle.
  Circle(cr, 0, 0, 7);
  Ink(cr, Palette::Sky.Lighter(0.4), 2);
  cairo_restore(cr);
  const double sx[5] = {24, 74, 70, 28, 50};
  const double sy[5] = {26, 30, 72, 70, 16};
  Sparkle(cr, sx[frame], sy[frame], 7);
}

void DrawLifePlus(cairo_t* cr, const FontBook& fonts) {
  Glow(cr, 50, 52, 40, Palette::Red, 0.4);
  // A heart from four cubic curves, mirror-symmetric about x = 50, with its point at (50, 82) and
  // its notch at (50, 32).
  cairo_move_to(cr, 50, 82);
  cairo_curve_to(cr, 16, 60, 10, 40, 20, 28);
  cairo_curve_to(cr, 30, 16, 46, 20, 50, 32);
  cairo_curve_to(cr, 54, 20, 70, 16, 80, 28);
  cairo_curve_to(cr, 90, 40, 84, 60, 50, 82);
  cairo_close_path(cr);
  Ink(cr, Palette::Red, 2.6);
  Gloss(cr, 32, 33, 8, 5, 0.85);
  Lettering label(fonts, FontId::Title, Lettering::FitSize(fonts, FontId::Title, {"+1"}, 30, 17));
  label.DrawCentered(cr, "+1", 50, 50, {Palette::White, Rgb::Hex(0xFFE0E6), 2.4});
}

void DrawClock(cairo_t* cr) {
  Glow(cr, 50, 54, 40, Palette::Sky, 0.4);
  // Bells and feet.
  for (double side : {-1.0, 1.0}) {
    // Each bell is a half-disc tilted outward by 0.65 radians. The path keeps its device position
    // after cairo_restore, so it can be painted once the transform is undone.
    cairo_save(cr);
    cairo_translate(cr, 50 + side * 21, 27);
    cairo_rotate(cr, side * 0.65);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 10, kPi, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
    Ink(cr, Palette::Gold);
    Polygon(cr, {{50 + side * 18, 76}, {50 + side * 25, 86}, {50 + side * 21, 87}, {50 + side * 13, 78}});
    Ink(cr, Palette::Slate, 1.8);
  }
  RoundRect(cr, 46, 10, 8, 8, 2);
  Ink(cr, Palette::Gold, 1.8);
  Circle(cr, 50, 52, 30);
  Ink(cr, Palette::Blue);
  Circle(cr, 50, 52, 23.5);
  Ink(cr, Palette::White, 1.8, Light::Round);
  // Twelve ticks all end at radius 21.5; every third one starts at 17 instead of 19.5, so the
  // quarter-hour marks are longer.
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    const double r0 = i % 3 == 0 ? 17 : 19.5;
    cairo_move_to(cr, 50 + r0 * std::cos(a), 52 + r0 * std::sin(a));
    cairo_line_to(cr, 50 + 21.5 * std::cos(a), 52 + 21.5 * std::sin(a));
  }
  Stroke(cr, Palette::Slate, 2);
  // The long hand points straight up to y 36, and the short hand runs to (61, 57).
  cairo_move_to(cr, 50, 52);
  cairo_line_to(cr, 50, 36);
  cairo_move_to(cr, 50, 52);
  cairo_line_to(cr, 61, 57);
  Stroke(cr, Palette::Ink, 3.2);
  Circle(cr, 50, 52, 2.6);
  Fill(cr, Palette::Red);
  Gloss(cr, 38, 38, 9, 5, 0.7);
}

namespace {
template <typename Draw>
Bytes Picture(int pixels, Draw draw) {
  // Maps the 100-unit design space onto the given pixel size: 128 pixels gives 1.28 pixels per
  // unit, and 86 gives 0.86.
  Canvas canvas(pixels, pixels, 100, 100);
  draw(canvas.Cr());
  return canvas.EncodePng();
}
// The coins, the life and the clock show 64 pixels wide at 800 x 600; the
// crystals 43.
constexpr int kBonusPixels = 128;
constexpr int kCrystalPixels = 86;
}  // namespace

std::vector<Bytes> ScoresPack(const FontBook& fonts) {
  std::vector<Bytes> images;
  for (ScoreCoin c : {ScoreCoin::Plus100, ScoreCoin::Plus50, ScoreCoin::Plus10, ScoreCoin::Minus10})
    images.push_back(Picture(kBonusPixels, [&](cairo_t* cr) { DrawScoreCoin(cr, fonts, c); }));
  return images;
}

std::vector<Bytes> CrystalPack(int kind) {
  std::vector<Bytes> images;
  // Kind 2 has two frames and the other kinds have three, matching the frame ranges DrawCrystal
  // accepts.
  const int frames = kind == 2 ? 2 : 3;
  for (int f = 0; f < frames; ++f)
    images.push_back(Picture(kCrystalPixels, [&](cairo_t* cr) { DrawCrystal(cr, kind, f); }));
  return images;
}

std::vector<Bytes> SnowPack() {
  std::vector<Bytes> images;
  for (int f = 0; f < 5; ++f)
    images.push_back(Picture(kBonusPixels, [&](cairo_t* cr) { DrawSnowflake(cr, f); }));
  return images;
}

Bytes LifePlusPicture(const FontBook& fonts) {
  return Picture(kBonusPixels, [&](cairo_t* cr) { DrawLifePlus(cr, fonts); });
}

// DrawClock already takes just a context, so it is passed directly as the draw callable.
Bytes ClockPicture() { return Picture(kBonusPixels, DrawClock); }
