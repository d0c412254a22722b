#include "forms.h"

#include <string>

#include "canvas.h"
#include "ink.h"
#include "lettering.h"
#include "shapes.h"

namespace {
constexpr Rgb kBorderTop = Rgb::Hex(0x4A9BFF);
constexpr Rgb kBorderBottom = Rgb::Hex(0x6A3CC8);
constexpr Rgb kPanelTop = Rgb::Hex(0xF8F6FF);
constexpr Rgb kPanelBottom = Rgb::Hex(0xDDE6FF);

// A rounded panel with a thick two-tone border, rivets and a soft shadow.
// Pixel coordinates of the picture; `border` is the border's width.
void Panel(cairo_t* cr, double x, double y, double w, double h, double radius, double border) {
  RoundRect(cr, x + border * 0.3, y + border * 0.5, w, h, radius);
  Fill(cr, Palette::Night, 0.35);
  RoundRect(cr, x, y, w, h, radius);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(p, 0, kBorderTop.R, kBorderTop.G, kBorderTop.B);
  cairo_pattern_add_color_stop_rgb(p, 1, kBorderBottom.R, kBorderBottom.G, kBorderBottom.B);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Stroke(cr, Palette::Ink, border * 0.18);
  // A light rim on the border's upper edge.
  RoundRect(cr, x + border * 0.2, y + border * 0.2, w - border * 0.4, h - border * 0.4,
            radius - border * 0.2);
  Stroke(cr, Palette::White, border * 0.08, 0.45);
  const double ix = x + border, iy = y + border, iw = w - 2 * border, ih = h - 2 * border;
  RoundRect(cr, ix, iy, iw, ih, radius - border * 0.6);
  FillVertical(cr, kPanelTop, kPanelBottom);
  RoundRect(cr, ix, iy, iw, ih, radius - border * 0.6);
  Stroke(cr, Palette::Ink, border * 0.14);
  for (double cx : {x + border * 0.5, x + w - border * 0.5})
    for (double cy : {y + border * 0.5, y + h - border * 0.5}) {
      if ((cx - x) < radius * 0.5 && (cy - y) < radius * 0.5) continue;
      Circle(cr, cx, cy, border * 0.16);
      Ink(cr, Palette::Steel.Lighter(0.3), border * 0.05);
    }
}

// The title plate on top of a panel.
void TitlePlate(cairo_t* cr, const FontBook& fonts, const std::string& title, double cx, double cy,
                double width, double height) {
  RoundRect(cr, cx - width / 2, cy - height / 2, width, height, height / 2);
  Ink(cr, Palette::Orange, height * 0.08, Light::Vertical);
  RoundRect(cr, cx - width / 2 + height * 0.12, cy - height / 2 + height * 0.1, width - height * 0.24,
            height * 0.35, height * 0.18);
  Fill(cr, Palette::White, 0.3);
  const Lettering font(fonts, FontId::Title,
                       Lettering::FitSize(fonts, FontId::Title, {title}, width - height, height * 0.5));
  font.DrawCentered(cr, title, cx, cy,
                    {Palette::White, Rgb::Hex(0xFFF0C0), height * 0.06, Palette::Ink, height * 0.04});
}

// A square form: 25.6 units at scale 16 (options, records), 19.2 at scale 12
// (name entry). The game prints from about 4.3 units above the middle down
// to 7.4 below it, and 5.5 units either side.
Bytes SquareForm(const FontBook& fonts, const std::string& title) {
  Canvas canvas(1280, 1280);
  cairo_t* cr = canvas.Cr();
  Panel(cr, 90, 110, 1100, 1080, 90, 44);
  TitlePlate(cr, fonts, title, 640, 118, 620, 150);
  return canvas.EncodePng();
}

// The help frame: 25.6 x 19.2 units; the page sits at (0, -1), 16 x 11.2, and
// the three buttons print at y -7. The frame keeps below the title banner
// (y 7.1 and up), which stays on screen above it; the pages carry their own
// headings.
Bytes HelpForm() {
  Canvas canvas(1280, 960);
  cairo_t* cr = canvas.Cr();
  Panel(cr, 150, 150, 980, 780, 70, 36);
  // A darker well around the page.
  RoundRect(cr, 224, 234, 832, 584, 24);
  Ink(cr, Rgb::Hex(0xB9C6F0), 6, Light::Vertical);
  return canvas.EncodePng();
}

// The dialog: 16 x 12.8 units; the questions print from y 2.3 down to -3.
Bytes DialogForm() {
  Canvas canvas(800, 640);
  cairo_t* cr = canvas.Cr();
  Panel(cr, 30, 40, 740, 560, 60, 30);
  return canvas.EncodePng();
}
}  // namespace

std::vector<Bytes> FormsPack(const FontBook& fonts) {
  return {SquareForm(fonts, "НАСТРОЙКИ"), HelpForm(), SquareForm(fonts, "РЕКОРДЫ"), DialogForm()};
}
