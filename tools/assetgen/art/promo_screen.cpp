/*
 * Builds the exit promotion screen's files under out/wdata: a backdrop, normal, hover and disabled
 * button pictures, a shortcut and a redirect page for the buttons to open, and a config.ini whose
 * line order ties them together. Button pictures are rendered at twice their screen rectangle.
 * Hover pictures use that rectangle grown by 6 pixels on every side, and the same grown rectangle
 * is written into config.ini, so picture and listed area agree. One lettering size is fitted once
 * and passed to every button, so all the labels match.
 */
#include "promo_screen.h"

#include <string>
#include <vector>

#include "canvas.h"
#include "ink.h"
#include "lettering.h"
#include "menu_backdrop.h"
#include "output_files.h"
#include "placed_art.h"
#include "shapes.h"

namespace {
constexpr const char* kHomePage = "https://kelvaro.example.org/";

// Screen pixels (800 x 600, y down), as config.ini gives them.
struct Rect {
  int X, Y, W, H;
};
// Grows the rectangle evenly on all four sides: {90, 380, 280, 80} grown by 6 becomes {84, 374,
// 292, 92}.
Rect Grown(Rect r, int by) { return {r.X - by, r.Y - by, r.W + 2 * by, r.H + 2 * by}; }
std::string Numbers(Rect r) {
  return std::to_string(r.X) + " " + std::to_string(r.Y) + " " + std::to_string(r.W) + " " +
         std::to_string(r.H);
}

enum class Look { Normal, Hover, Disabled };

// A pill-shaped button, drawn at twice its rectangle's size; `letters` is
// the lettering's size in screen pixels, shared by a button's pictures.
Bytes Button(const FontBook& fonts, Rect r, const std::string& label, double letters, const Rgb& color,
             Look look) {
  const double w = 2.0 * r.W, h = 2.0 * r.H;
  Canvas canvas(static_cast<int>(w), static_cast<int>(h));
  cairo_t* cr = canvas.Cr();
  // The padding is 8 % of the drawn height: an 80-pixel button is drawn 160 high, which gives a
  // pad of 12.8.
  const double pad = h * 0.08;
  const Rgb body = look == Look::Disabled ? Rgb::Hex(0x8A8FA8)
                   : look == Look::Hover  ? color.Lighter(0.25)
                                          : color;
  // The hover glow is a wider pill painted first, so the body covers all of it except its rim.
  if (look == Look::Hover) {
    RoundRect(cr, pad * 0.3, pad * 0.3, w - pad * 0.6, h - pad * 0.6, h / 2);
    Fill(cr, Palette::Yellow, 0.9);
  }
  // A radius of half the inner height turns both ends into full semicircles.
  RoundRect(cr, pad, pad, w - 2 * pad, h - 2 * pad, (h - 2 * pad) / 2);
  Ink(cr, body, h * 0.05, Light::Vertical);
  // A translucent white strip across the upper part gives the body its gloss.
  RoundRect(cr, pad + h * 0.1, pad + h * 0.07, w - 2 * pad - h * 0.2, h * 0.28, h * 0.14);
  Fill(cr, Palette::White, 0.3);
  // The size is doubled to match a canvas drawn at twice screen size.
  const Lettering font(fonts, FontId::Title, 2 * letters);
  const LetterStyle style =
      look == Look::Disabled
          ? LetterStyle{Rgb::Hex(0xD8DCE8), Rgb::Hex(0xB8BCCC), h * 0.035, Palette::Slate}
          : LetterStyle{Palette::White, Rgb::Hex(0xFFF0C0), h * 0.04, Palette::Ink, h * 0.03};
  font.DrawCentered(cr, label, w / 2, h / 2, style);
  return canvas.EncodePng();
}

Bytes Backdrop(const FontBook& fonts) {
  // The canvas is opaque because the sky covers the whole screen.
  Canvas canvas(800, 600, Canvas::Alpha::Opaque);
  cairo_t* cr = canvas.Cr();
  DrawMenuSky(cr);
  const Lettering title(fonts, FontId::Title,
                        Lettering::FitSize(fonts, FontId::Title, {"СПАСИБО ЗА ИГРУ!"}, 640, 52));
  title.DrawCentered(cr, "СПАСИБО ЗА ИГРУ!", 400, 70, {Palette::Yellow, Palette::Orange, 5, Palette::Ink, 5});
  // The waving hero stands in the middle, with two creatures on each side at nearly the same
  // ground height.
  PlaceHero(cr, 400, 330, 2.4, {HeroPose::Kind::Waving, 0.6, 1, 0});
  PlaceCreature(cr, 180, 320, 1.5, CreatureKind::Hedgehog);
  PlaceCreature(cr, 270, 330, 1.4, CreatureKind::Caterpillar);
  PlaceCreature(cr, 535, 330, 1.4, CreatureKind::Fish);
  PlaceCreature(cr, 625, 320, 1.5, CreatureKind::Snail);
  return canvas.EncodePng();
}
}  // namespace

void WritePromoScreen(const std::filesystem::path& out, const FontBook& fonts) {
  const std::filesystem::path wdata = out / "wdata";
  const Rect site{90, 380, 280, 80}, games{430, 380, 280, 80}, exit{290, 490, 220, 70};
  const Rgb blue = Rgb::Hex(0x3A8DFF), purple = Rgb::Hex(0x8A4FE0), orange = Rgb::Hex(0xFF7A2E);

  // The widest label must fit 72 % of the site button's width (201.6) and its height must fit 34 %
  // of the exit button's height (23.8); the smaller fit wins for all three labels.
  const double letters = Lettering::FitSize(fonts, FontId::Title, {"НАШ САЙТ", "ДРУГИЕ ИГРЫ", "ВЫХОД"},
                                            site.W * 0.72, exit.H * 0.34);

  WriteFile(wdata / "promo_back.png", Backdrop(fonts));
  WriteFile(wdata / "site_normal.png", Button(fonts, site, "НАШ САЙТ", letters, blue, Look::Normal));
  WriteFile(wdata / "site_hover.png", Button(fonts, Grown(site, 6), "НАШ САЙТ", letters, blue, Look::Hover));
  WriteFile(wdata / "games_normal.png", Button(fonts, games, "ДРУГИЕ ИГРЫ", letters, purple, Look::Normal));
  WriteFile(wdata / "games_hover.png",
            Button(fonts, Grown(games, 6), "ДРУГИЕ ИГРЫ", letters, purple, Look::Hover));
  WriteFile(wdata / "exit_normal.png", Button(fonts, exit, "ВЫХОД", letters, orange, Look::Normal));
  WriteFile(wdata / "exit_hover.png", Button(fonts, Grown(exit, 6), "ВЫХОД", letters, orange, Look::Hover));
  WriteFile(wdata / "exit_disabled.png", Button(fonts, exit, "ВЫХОД", letters, orange, Look::Disabled));

  // The same shortcut text serves site.url and both shortcuts placed beside the program.
  const std::string shortcut = std::string("[InternetShortcut]\nURL=") + kHomePage + "\n";
  WriteText(wdata / "site.url", shortcut);
  WriteText(wdata / "games.html",
            std::string("<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
                        "<title>Кельваро: другие игры</title>\n"
                        "<meta http-equiv=\"refresh\" content=\"0; url=") +
                kHomePage + "\">\n</head>\n<body>\n<p><a href=\"" + kHomePage +
                "\">Другие игры</a></p>\n</body>\n</html>\n");
  WriteText(out / "play.url", shortcut);
  WriteText(out / "moregames.url", shortcut);

  // Numbers are separated by exactly one space; paths are the program
  // folder's, written the Windows way; the counter stands right of the exit
  // button and counts three seconds down.
  const std::vector<std::string> lines = {
      "3",
      "wdata\\promo_back.png",
      Numbers(Grown(site, 6)),
      Numbers(site),
      "wdata\\site_normal.png",
      "wdata\\site_hover.png",
      "wdata\\site.url",
      Numbers(Grown(games, 6)),
      Numbers(games),
      "wdata\\games_normal.png",
      "wdata\\games_hover.png",
      "wdata\\games.html",
      Numbers(Grown(exit, 6)),
      Numbers(exit),
      Numbers(exit),
      "wdata\\exit_normal.png",
      "wdata\\exit_hover.png",
      "wdata\\exit_disabled.png",
      std::to_string(exit.X + exit.W + 24) + " " + std::to_string(exit.Y + exit.H / 2),
      "3",
      "255 214 64",
      "TRUE",
      "20",
  };
  // Each button's block lists its hover area, its picture area, its pictures and then the file it
  // opens. The exit block instead repeats its own rectangle, adds a disabled picture and names no
  // file. The counter sits at (534, 525) here. Every line, the last one included, ends in a
  // newline.
  std::string ini;
  for (const std::string& line : lines) ini += line + "\n";
  WriteText(wdata / "config.ini", ini);
}
