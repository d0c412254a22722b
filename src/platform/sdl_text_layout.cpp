/*
 * Turns a line of text into glyph quads using a font's metrics, and checks fonts against their
 * atlas. LayOutLine walks the bytes with a pen. DropGlyphsOutside zeroes widths, so LayOutLine
 * later skips those glyphs but still advances the pen.
 */
#include "platform/sdl_text_layout.h"

#include "platform/sdl_field.h"

void LayOutLine(const TWidFont& font, std::string_view text, const Vec2f& at, const Vec2f& scale,
                float spacing, bool centred, std::vector<GlyphQuad>& out) {
  // A zero line height would divide by zero below, so such a font lays out nothing.
  if (font.LineHeight == 0) return;
  const float unitX = sdl_field::SpriteUnits * scale.x / font.LineHeight;
  const float unitY = sdl_field::SpriteUnits * scale.y / font.LineHeight;
  float pen = at.x;
  if (centred) pen -= font.LineWidth(text.data(), text.size(), scale.x, spacing) / 2;
  const float top = at.y + sdl_field::SpriteUnits * scale.y / 2;
  for (char c : text) {
    // Indexing by unsigned char maps bytes above 127 to 128..255 rather than to negative indices.
    const TWidGlyph& glyph = font.Glyphs[static_cast<unsigned char>(c)];
    if (glyph.Width != 0) {
      GlyphQuad q;
      q.SourceX = glyph.X;
      q.SourceY = glyph.Y;
      q.SourceWidth = glyph.Width;
      q.SourceHeight = font.LineHeight;
      q.Left = pen + glyph.Bearing * unitX;
      q.Top = top;
      q.Width = glyph.Width * unitX;
      q.Height = font.LineHeight * unitY;
      out.push_back(q);
    }
    pen += glyph.Advance * unitX + TWidFont::GlyphGap(spacing, scale.x);
  }
}

void DropGlyphsOutside(TWidFont& font, int atlasWidth, int atlasHeight) {
  for (TWidGlyph& glyph : font.Glyphs) {
    if (glyph.Width == 0) continue;
    if (glyph.X + glyph.Width > atlasWidth || glyph.Y + font.LineHeight > atlasHeight) glyph.Width = 0;
  }
}
