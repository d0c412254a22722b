#pragma once
// Lettering on pictures: text set in one of the book's fonts, turned into
// cairo paths from the glyph outlines, with the house style's outline, shading
// and shadow.
#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "color.h"
#include "font_book.h"

std::u32string Utf32(std::string_view utf8);

// One glyph of one face; Index 0 means the face has none.
struct GlyphRef {
  FT_Face Face = nullptr;
  FT_UInt Index = 0;
};
// The glyph from the first face that has one for the character.
GlyphRef FindGlyph(const std::vector<FT_Face>& faces, char32_t c);
// Adds the glyph's outline to the path, pen at (x, baseline); `size` is the em
// in user units, `stretch` widens (> 1) or narrows (< 1) it.
void AddGlyphPath(cairo_t* cr, GlyphRef g, double x, double baseline, double size, double stretch);
double GlyphAdvance(GlyphRef g, double size, double stretch);
// The glyph's ink box relative to the pen: left, top (negative: above the
// baseline), right, bottom; all zero for an empty glyph.
struct InkBox {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
};
InkBox GlyphInk(GlyphRef g, double size, double stretch);

struct LetterStyle {
  Rgb Top = Palette::White;     // fill at the cap line
  Rgb Bottom = Palette::White;  // fill at the baseline
  double Outline = 0;           // outline width outside the letters (0: none)
  Rgb OutlineColor = Palette::Ink;
  double ShadowOffset = 0;  // drop shadow down-right (0: none)
  double ShadowAlpha = 0.35;
};

// Text in one face at one size.
class Lettering {
 public:
  Lettering(const FontBook& book, FontId font, double size, double stretch = 1.0);

  double Width(std::string_view utf8) const;
  double CapHeight() const { return CapHeight_; }
  void AddPath(cairo_t* cr, std::string_view utf8, double x, double baseline) const;
  // Left-aligned at (x, baseline).
  void Draw(cairo_t* cr, std::string_view utf8, double x, double baseline, const LetterStyle& style) const;
  // Centred on (cx, cy): the capitals' middle sits on cy.
  void DrawCentered(cairo_t* cr, std::string_view utf8, double cx, double cy, const LetterStyle& style) const;

  // The largest size at which every text fits `maxWidth` with capitals at most
  // `maxCap` high.
  static double FitSize(const FontBook& book, FontId font, const std::vector<std::string>& texts,
                        double maxWidth, double maxCap, double stretch = 1.0);

 private:
  std::vector<FT_Face> Faces_;
  double Size_, Stretch_, CapHeight_;
};

// Word-wrapped text, left-aligned from (x, y) (y the first baseline) within
// `width`. Returns the baseline after the last line.
double DrawParagraph(cairo_t* cr, const Lettering& font, std::string_view utf8, double x, double y,
                     double width, double lineStep, const LetterStyle& style);
