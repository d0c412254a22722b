/*
 * Sets UTF-8 text as cairo paths built from glyph outlines. Each character is decoded and looked
 * up in a face list, where the first face holding it wins. It is loaded in font units, and
 * FreeType walks its outline into cairo moves, lines and curves scaled to the caller's size.
 * Lettering keeps the face list, size, stretch and a measured cap height; Width and AddPath step
 * the pen by the same advances, so measured and drawn text agree.
 */
#include "lettering.h"

#include FT_OUTLINE_H

#include <algorithm>

// The sequence length comes from the lead byte alone (under 0x80 one byte, under 0xE0 two, under
// 0xF0 three, else four), and continuation bytes are not checked. For example, 0xD0 0x9D gives
// (0x10 << 6) | 0x1D = 0x41D. A sequence cut off at the end keeps the bits read so far.
std::u32string Utf32(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

// When no face holds the character, the first face comes back with index 0, its missing glyph.
// With no faces, Face is null and the loaders below return early.
GlyphRef FindGlyph(const std::vector<FT_Face>& faces, char32_t c) {
  for (FT_Face f : faces) {
    FT_UInt index = FT_Get_Char_Index(f, c);
    if (index != 0) return {f, index};
  }
  return {faces.empty() ? nullptr : faces.front(), 0};
}

namespace {
bool LoadOutline(GlyphRef g) {
  return g.Face && FT_Load_Glyph(g.Face, g.Index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0;
}

struct PathSink {
  cairo_t* Cr;
  double X, Y, Sx, Sy;
  double LastX = 0, LastY = 0;  // current point in font units, for the conic curves
  double Px(double fx) const { return X + fx * Sx; }
  double Py(double fy) const { return Y - fy * Sy; }
};

int MoveTo(const FT_Vector* to, void* user) {
  auto* s = static_cast<PathSink*>(user);
  cairo_close_path(s->Cr);
  cairo_move_to(s->Cr, s->Px(to->x), s->Py(to->y));
  s->LastX = to->x;
  s->LastY = to->y;
  return 0;
}
int LineTo(const FT_Vector* to, void* user) {
  auto* s = static_cast<PathSink*>(user);
  cairo_line_to(s->Cr, s->Px(to->x), s->Py(to->y));
  s->LastX = to->x;
  s->LastY = to->y;
  return 0;
}
// Control points are worked out in font units from the last point before mapping: from (0,0) with
// control (30,60) to (90,0), c1 is (20,40) and c2 is (50,40).
int ConicTo(const FT_Vector* c, const FT_Vector* to, void* user) {
  auto* s = static_cast<PathSink*>(user);
  // A quadratic segment as the equivalent cubic.
  const double c1x = s->LastX + 2.0 / 3.0 * (c->x - s->LastX), c1y = s->LastY + 2.0 / 3.0 * (c->y - s->LastY);
  const double c2x = to->x + 2.0 / 3.0 * (c->x - to->x), c2y = to->y + 2.0 / 3.0 * (c->y - to->y);
  cairo_curve_to(s->Cr, s->Px(c1x), s->Py(c1y), s->Px(c2x), s->Py(c2y), s->Px(to->x), s->Py(to->y));
  s->LastX = to->x;
  s->LastY = to->y;
  return 0;
}
int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto* s = static_cast<PathSink*>(user);
  cairo_curve_to(s->Cr, s->Px(c1->x), s->Py(c1->y), s->Px(c2->x), s->Py(c2->y), s->Px(to->x), s->Py(to->y));
  s->LastX = to->x;
  s->LastY = to->y;
  return 0;
}
}  // namespace

// Glyphs that fail to load or are not outlines add nothing. The new sub-path keeps the glyph from
// joining the current point, and the final close ends the last contour, since MoveTo only closes
// earlier ones.
void AddGlyphPath(cairo_t* cr, GlyphRef g, double x, double baseline, double size, double stretch) {
  if (!LoadOutline(g) || g.Face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return;
  const double scale = size / g.Face->units_per_EM;
  PathSink sink{cr, x, baseline, scale * stretch, scale};
  FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
  cairo_new_sub_path(cr);
  FT_Outline_Decompose(&g.Face->glyph->outline, &funcs, &sink);
  cairo_close_path(cr);
}

double GlyphAdvance(GlyphRef g, double size, double stretch) {
  if (!LoadOutline(g)) return 0;
  return g.Face->glyph->metrics.horiAdvance * size / g.Face->units_per_EM * stretch;
}

// The control box includes off-curve points, so it can be a little larger than the ink. A capital
// with yMax 700 on a 1000-unit em at size 20 gives Top -14.
InkBox GlyphInk(GlyphRef g, double size, double stretch) {
  if (!LoadOutline(g) || g.Face->glyph->outline.n_points == 0) return {};
  FT_BBox box;
  FT_Outline_Get_CBox(&g.Face->glyph->outline, &box);
  const double s = size / g.Face->units_per_EM;
  return {box.xMin * s * stretch, -box.yMax * s, box.xMax * s * stretch, -box.yMin * s};
}

// TextBold is added as a fallback unless it is already the main face. The cap height is the ink
// top of the capital in the code, looked up across both faces.
Lettering::Lettering(const FontBook& book, FontId font, double size, double stretch)
    : Size_(size), Stretch_(stretch) {
  Faces_.push_back(book.Face(font));
  if (font != FontId::TextBold) Faces_.push_back(book.Face(FontId::TextBold));
  CapHeight_ = -GlyphInk(FindGlyph(Faces_, U'Н'), size, stretch).Top;
}

double Lettering::Width(std::string_view utf8) const {
  double w = 0;
  for (char32_t c : Utf32(utf8)) w += GlyphAdvance(FindGlyph(Faces_, c), Size_, Stretch_);
  return w;
}

void Lettering::AddPath(cairo_t* cr, std::string_view utf8, double x, double baseline) const {
  for (char32_t c : Utf32(utf8)) {
    GlyphRef g = FindGlyph(Faces_, c);
    AddGlyphPath(cr, g, x, baseline, Size_, Stretch_);
    x += GlyphAdvance(g, Size_, Stretch_);
  }
}

// The shadow fill follows an outline-wide stroke, so it matches the outlined silhouette, and the
// fill clears the path before the letters are added. Strokes are twice Outline wide because the
// fill covers their inner half. The gradient spans cap line to baseline, and cairo's default
// padding carries Bottom into descenders.
void Lettering::Draw(cairo_t* cr, std::string_view utf8, double x, double baseline,
                     const LetterStyle& style) const {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  if (style.ShadowOffset > 0) {
    AddPath(cr, utf8, x + style.ShadowOffset, baseline + style.ShadowOffset);
    if (style.Outline > 0) {
      cairo_set_source_rgba(cr, 0, 0, 0, style.ShadowAlpha);
      cairo_set_line_width(cr, 2 * style.Outline);
      cairo_stroke_preserve(cr);
    }
    cairo_set_source_rgba(cr, 0, 0, 0, style.ShadowAlpha);
    cairo_fill(cr);
  }
  AddPath(cr, utf8, x, baseline);
  if (style.Outline > 0) {
    // Outline first, fill over it: the letters keep their weight.
    cairo_set_source_rgb(cr, style.OutlineColor.R, style.OutlineColor.G, style.OutlineColor.B);
    cairo_set_line_width(cr, 2 * style.Outline);
    cairo_stroke_preserve(cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_linear(0, baseline - CapHeight_, 0, baseline);
  cairo_pattern_add_color_stop_rgb(p, 0, style.Top.R, style.Top.G, style.Top.B);
  cairo_pattern_add_color_stop_rgb(p, 1, style.Bottom.R, style.Bottom.G, style.Bottom.B);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void Lettering::DrawCentered(cairo_t* cr, std::string_view utf8, double cx, double cy,
                             const LetterStyle& style) const {
  Draw(cr, utf8, cx - Width(utf8) / 2, cy + CapHeight_ / 2, style);
}

// Measures at size 1, where width and cap height scale linearly, then takes the smallest limit.
// For example, cap 0.7 against maxCap 14 allows 20, and a text 5 wide against maxWidth 80 cuts
// that to 16. Widths are floored at 1e-6.
double Lettering::FitSize(const FontBook& book, FontId font, const std::vector<std::string>& texts,
                          double maxWidth, double maxCap, double stretch) {
  Lettering unit(book, font, 1.0, stretch);
  double size = maxCap / unit.CapHeight();
  for (const std::string& t : texts) size = std::min(size, maxWidth / std::max(unit.Width(t), 1e-6));
  return size;
}

// Splits on single spaces, so repeated spaces give empty words. A line is drawn only when it
// already holds something and the next word would overflow, so an overlong word stands alone
// unbroken. Looping while at <= size takes the last word. An empty string draws nothing and
// returns y.
double DrawParagraph(cairo_t* cr, const Lettering& font, std::string_view utf8, double x, double y,
                     double width, double lineStep, const LetterStyle& style) {
  std::string line;
  size_t at = 0;
  while (at <= utf8.size()) {
    size_t end = utf8.find(' ', at);
    if (end == std::string_view::npos) end = utf8.size();
    const std::string word(utf8.substr(at, end - at));
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && font.Width(candidate) > width) {
      font.Draw(cr, line, x, y, style);
      y += lineStep;
      line = word;
    } else {
      line = candidate;
    }
    at = end + 1;
  }
  if (!line.empty()) {
    font.Draw(cr, line, x, y, style);
    y += lineStep;
  }
  return y;
}
