#include "menu_items.h"

#include <cmath>
#include <numbers>
#include <string>

#include "canvas.h"
#include "ink.h"
#include "lettering.h"
#include "shapes.h"

namespace {
constexpr double kPi = std::numbers::pi;
const std::vector<std::string> kItems = {"НОВАЯ ИГРА", "НАСТРОЙКИ",   "РЕКОРДЫ",
                                         "ПОМОЩЬ",     "ДРУГИЕ ИГРЫ", "ВЫХОД"};

// A soft halo around the letters: the path stroked wide, several times.
void Halo(cairo_t* cr, const Lettering& font, const std::string& text, double x, double baseline,
          const Rgb& color) {
  for (double width : {34.0, 24.0, 15.0}) {
    cairo_new_path(cr);
    font.AddPath(cr, text, x, baseline);
    SetSource(cr, color, 0.16);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
}

Bytes Item(const Lettering& font, const std::string& text, bool lit) {
  // Shown 400 x 80 at scale (10, 2); drawn at twice that.
  Canvas canvas(800, 160);
  cairo_t* cr = canvas.Cr();
  const double x = 400 - font.Width(text) / 2, baseline = 80 + font.CapHeight() / 2;
  if (lit) {
    Halo(cr, font, text, x, baseline, Palette::Yellow);
    font.Draw(cr, text, x, baseline, {Rgb::Hex(0xFFF6A0), Palette::Orange, 7, Palette::Ink, 0});
  } else {
    font.Draw(cr, text, x, baseline, {Palette::White, Rgb::Hex(0x9FD8FF), 7, Palette::Ink, 6});
  }
  return canvas.EncodePng();
}
}  // namespace

std::vector<Bytes> MainMenuPack(const FontBook& fonts) {
  // One size for all six, so the menu reads as one column of equal letters.
  const double stretch = 0.92;
  const Lettering font(fonts, FontId::Title,
                       Lettering::FitSize(fonts, FontId::Title, kItems, 640, 92, stretch), stretch);
  std::vector<Bytes> images;
  for (const std::string& text : kItems) {
    images.push_back(Item(font, text, false));
    images.push_back(Item(font, text, true));
  }
  return images;
}

namespace {
// The banner is 40.96 units wide on a 32-unit screen: only the middle 78 %
// (x 224..1824 of 2048) is ever seen.
void Ribbon(cairo_t* cr) {
  const Rgb green = Rgb::Hex(0x3CC85A);
  // Folded tails behind the plate.
  for (double side : {-1.0, 1.0}) {
    const double edge = 1024 + side * 790;
    Polygon(cr, {{edge - side * 40, 70},
                 {edge + side * 150, 70},
                 {edge + side * 105, 128},
                 {edge + side * 150, 186},
                 {edge - side * 40, 186}});
    Ink(cr, green.Darker(0.35), 8, Light::Vertical);
  }
  RoundRect(cr, 250, 34, 1548, 188, 60);
  Ink(cr, green, 9, Light::Vertical);
  RoundRect(cr, 270, 52, 1508, 152, 46);
  Stroke(cr, Rgb::Hex(0xB8FFB0), 5, 0.7);
  for (double x = 300; x <= 1750; x += 1450) {
    for (double y : {70.0, 186.0}) {
      Circle(cr, x, y, 7);
      Ink(cr, Palette::Yellow, 3);
    }
  }
}

Bytes Banner(const FontBook& fonts, int frame) {
  Canvas canvas(2048, 256);
  cairo_t* cr = canvas.Cr();
  Ribbon(cr);
  const std::string title = "КЕЛЬВАРО";
  const Lettering font(fonts, FontId::Title, Lettering::FitSize(fonts, FontId::Title, {title}, 1150, 118));
  // Letter by letter, each riding the wave a little behind the one before
  // (every letter of the title is two bytes of UTF-8).
  struct Letter {
    std::string Text;
    double X, Baseline;
  };
  std::vector<Letter> letters;
  const double phase = frame * 2 * kPi / 16;
  double x = 1024 - font.Width(title) / 2;
  for (size_t i = 0; 2 * i < title.size(); ++i) {
    const std::string one = title.substr(2 * i, 2);
    letters.push_back({one, x, 128 + font.CapHeight() / 2 + 9 * std::sin(phase - i * 0.7)});
    x += font.Width(one);
  }
  const LetterStyle style{Rgb::Hex(0xFFFBD0), Palette::Gold, 9, Palette::Ink, 8};
  for (const Letter& l : letters) font.Draw(cr, l.Text, l.X, l.Baseline, style);
  // The shine: a slanted light band sweeping across the letters.
  const double sweep = -400 + frame * (2848.0 / 16);
  cairo_save(cr);
  cairo_new_path(cr);
  for (const Letter& l : letters) font.AddPath(cr, l.Text, l.X, l.Baseline);
  cairo_clip(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(sweep - 120, 0, sweep + 120, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_matrix_t skew;
  cairo_matrix_init(&skew, 1, 0, 0.5, 1, 0, 0);
  cairo_pattern_set_matrix(p, &skew);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  // A twinkle travels along the plate's edge.
  const double tx = 300 + frame * (1450.0 / 16);
  Star(cr, tx, 44, 26, 5, 4, 0);
  Fill(cr, Palette::White, 0.9);
  return canvas.EncodePng();
}
}  // namespace

std::vector<Bytes> TitleBannerPack(const FontBook& fonts) {
  std::vector<Bytes> images;
  for (int f = 0; f < 16; ++f) images.push_back(Banner(fonts, f));
  return images;
}
