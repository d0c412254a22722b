#pragma once
// Lays a line of CP866 text out in field units with a .wid font's metrics:
// x is the line's left edge (or its centre), y its vertical middle; at scale
// (sx, sy) the line is 1.6 * sy units high and one atlas pixel is
// 1.6 / LineHeight units, times sx across; spacing adds TWidFont::GlyphGap
// after each glyph.
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/wid_font.h"

struct GlyphQuad {
  // The glyph's cell in the atlas, pixels.
  float SourceX = 0, SourceY = 0, SourceWidth = 0, SourceHeight = 0;
  // Where it lands in the field: left edge, top edge (y up), size.
  float Left = 0, Top = 0, Width = 0, Height = 0;
};

// Appends the quads of the visible glyphs to `out` (glyphs of width 0 only
// move the pen). `out` keeps its capacity between frames.
void LayOutLine(const TWidFont& font, std::string_view text, const Vec2f& at, const Vec2f& scale,
                float spacing, bool centred, std::vector<GlyphQuad>& out);

// Clears the glyphs whose cells do not lie inside an atlas of the given size,
// so a damaged font draws nothing rather than garbage.
void DropGlyphsOutside(TWidFont& font, int atlasWidth, int atlasHeight);
