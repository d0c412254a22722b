/*
 * Turns one of the book's fonts into the game's bitmap font. Each CP866 code is mapped to Unicode
 * through iconv. Every mapped glyph is measured at one unit per em to choose a pixel size and a
 * horizontal stretch that fit the line height. Next, each code gets a fixed advance, the inked
 * cells are shelf-packed into a 1024-wide atlas, and each glyph is drawn there, a dark outline
 * stroke under a white fill, clipped to its cell. Glyphs are looked up across the style's face and
 * the bold text face.
 */
#include "wid_font_builder.h"

#include <iconv.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "canvas.h"
#include "lettering.h"

std::array<char32_t, 256> Cp866Table() {
  iconv_t cd = iconv_open("UTF-32LE", "CP866");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv knows no CP866");
  std::array<char32_t, 256> table{};
  for (int code = 0x20; code < 256; ++code) {
    // Codes below 0x20 and 0x7F are never converted, so they stay 0 and are skipped by every later
    // loop.
    if (code == 0x7F) continue;
    char in = static_cast<char>(code);
    unsigned char out[4] = {};
    char* inPtr = &in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = 1, outLeft = 4;
    // A failed conversion, or a result shorter than four bytes, leaves the code at 0.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || outLeft != 0) continue;
    // The four output bytes are put together as one little-endian UTF-32 value.
    table[code] =
        static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | static_cast<uint32_t>(out[3]) << 24);
  }
  iconv_close(cd);
  return table;
}

namespace {
constexpr int kAtlasWidth = 1024;

bool IsCapital(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'Я'); }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

struct Cell {
  GlyphRef Glyph;
  InkBox Ink;
  double Shift = 0;  // extra pen offset that centres a glyph in a forced advance
  int Advance = 0;
};
}  // namespace

TWidFont BuildWidFont(const FontBook& book, const WidFontStyle& style) {
  std::vector<FT_Face> faces{book.Face(style.Font)};
  if (style.Font != FontId::TextBold) faces.push_back(book.Face(FontId::TextBold));

  // Measure at one unit per em: the tallest accent and the deepest
  // descender must both fit the line, outline included.
  const std::array<char32_t, 256> chars = Cp866Table();
  // top holds the greatest rise above the baseline (ink.Top is negative upward) and bottom the
  // deepest descent, both in ems.
  double top = 0, bottom = 0, capitals = 0;
  int capitalCount = 0;
  for (int code = 0; code < 256; ++code) {
    if (!chars[code]) continue;
    const GlyphRef g = FindGlyph(faces, chars[code]);
    // Index 0 means none of the faces has the character.
    if (g.Index == 0) continue;
    const InkBox ink = GlyphInk(g, 1, 1);
    top = std::max(top, -ink.Top);
    bottom = std::max(bottom, ink.Bottom);
    if (IsCapital(chars[code])) {
      capitals += GlyphAdvance(g, 1, 1);
      ++capitalCount;
    }
  }
  const double H = style.LineHeight;
  // Worked example: H = 32, Outline = 2 and top + bottom = 1.3 em give (32 - 4 - 2) / 1.3 = 20
  // pixels per em.
  const double size = (H - 2 * style.Outline - 2) / (top + bottom);
  // Stretch scales widths so the average capital advance equals CapitalAdvance * H. For example,
  // 0.6 * 32 = 19.2 pixels against 0.7 em * 20 = 14 pixels gives a stretch of about 1.37.
  const double stretch = style.CapitalAdvance * H / (capitals / capitalCount * size);
  // The baseline sits one pixel, plus the outline, plus the scaled ascent below the line's top.
  // With the numbers above: round(1 + 2 + 1.0 * 20) = 23.
  const double baseline = std::round(1 + style.Outline + top * size);

  // Digits share one advance, so numbers keep their width as they count.
  // The space stays narrow: the pause text, printed large and spaced out,
  // must still fit the screen.
  double digitAdvance = 0;
  for (char32_t d = U'0'; d <= U'9'; ++d)
    digitAdvance = std::max(digitAdvance, GlyphAdvance(FindGlyph(faces, d), size, stretch));
  // A quarter of the line height: H = 32 gives 8 pixels.
  const int spaceAdvance = static_cast<int>(std::lround(0.25 * H));
  std::array<Cell, 256> cells{};
  for (int code = 0; code < 256; ++code) {
    if (!chars[code]) continue;
    Cell& c = cells[code];
    c.Glyph = FindGlyph(faces, chars[code]);
    if (c.Glyph.Index == 0) continue;
    c.Ink = GlyphInk(c.Glyph, size, stretch);
    const double natural = GlyphAdvance(c.Glyph, size, stretch);
    if (IsDigit(chars[code])) {
      c.Advance = static_cast<int>(std::lround(digitAdvance));
      // The Shift centres a narrower digit in the shared advance: an advance of 12 and a natural
      // width of 10 give a shift of 1.
      c.Shift = (digitAdvance - natural) / 2;
    } else if (chars[code] == U' ') {
      c.Advance = spaceAdvance;
    } else {
      c.Advance = static_cast<int>(std::lround(natural));
    }
  }

  // Shelf-pack the cells: one row of cells is one line high.
  TWidFont font;
  font.LineHeight = static_cast<uint16_t>(H);
  font.Baseline = static_cast<uint16_t>(baseline);
  // The pad keeps the outline stroke and the antialiased edge inside the cell. An Outline of 2
  // gives a pad of 3.
  const int pad = static_cast<int>(std::ceil(style.Outline)) + 1;
  int x = 0, y = 0;
  for (int code = 0; code < 256; ++code) {
    Cell& c = cells[code];
    TWidGlyph& g = font.Glyphs[code];
    g.Advance = static_cast<int16_t>(c.Advance);
    // These codes keep their advance but leave Width at 0; the drawing pass uses that 0 to skip
    // them.
    if (c.Glyph.Index == 0 || c.Ink.Right <= c.Ink.Left) continue;  // the space: an advance only
    const int left = static_cast<int>(std::floor(c.Shift + c.Ink.Left)) - pad;
    const int right = static_cast<int>(std::ceil(c.Shift + c.Ink.Right)) + pad;
    // When a cell does not fit, it starts a new shelf. Shelves are H + 2 apart and cells are 2
    // apart, so neighbouring glyphs do not bleed into each other.
    if (x + (right - left) > kAtlasWidth) {
      x = 0;
      y += static_cast<int>(H) + 2;
    }
    g.X = static_cast<uint16_t>(x);
    g.Y = static_cast<uint16_t>(y);
    g.Width = static_cast<uint16_t>(right - left);
    // Bearing is the cell's left edge relative to the pen position, and it can be negative.
    g.Bearing = static_cast<int16_t>(left);
    x += right - left + 2;
  }
  const int atlasHeight = y + static_cast<int>(H);

  Canvas atlas(kAtlasWidth, atlasHeight);
  cairo_t* cr = atlas.Cr();
  for (int code = 0; code < 256; ++code) {
    const Cell& c = cells[code];
    const TWidGlyph& g = font.Glyphs[code];
    if (g.Width == 0) continue;
    cairo_save(cr);
    cairo_rectangle(cr, g.X, g.Y, g.Width, H);
    cairo_clip(cr);
    cairo_new_path(cr);
    // The pen is placed at g.X - Bearing + Shift, so the ink's left edge lands at the cell's x;
    // the baseline is measured from the top of the cell.
    AddGlyphPath(cr, c.Glyph, g.X - g.Bearing + c.Shift, g.Y + baseline, size, stretch);
    if (style.Outline > 0) {
      cairo_set_source_rgb(cr, 0.08, 0.05, 0.16);
      cairo_set_line_width(cr, 2 * style.Outline);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      // The outline is stroked at twice its width before the white fill covers the inner half, so
      // only Outline pixels of dark show outside each letter.
      cairo_stroke_preserve(cr);
    }
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  font.AtlasPng = atlas.EncodePng();
  return font;
}
