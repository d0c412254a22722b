#include <gtest/gtest.h>

#include "platform/sdl_text_layout.h"

namespace {

// Line height 20: one atlas pixel is 0.08 field units at scale 1.
TWidFont Font() {
  TWidFont font;
  font.LineHeight = 20;
  font.Glyphs['A'] = {30, 40, 10, 2, 12};  // x, y, width, bearing, advance
  font.Glyphs[0xE0] = {50, 60, 5, -1, 7};  // a CP866 letter above 127
  font.Glyphs[' '] = {0, 0, 0, 0, 6};
  return font;
}

TEST(TextLayout, PlacesGlyphsFromTheLeftEdgeAroundTheMiddle) {
  std::vector<GlyphQuad> quads;
  LayOutLine(Font(), "A\xE0", {-5, 2}, {1, 1}, 0, false, quads);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_FLOAT_EQ(quads[0].SourceX, 30);
  EXPECT_FLOAT_EQ(quads[0].SourceY, 40);
  EXPECT_FLOAT_EQ(quads[0].SourceWidth, 10);
  EXPECT_FLOAT_EQ(quads[0].SourceHeight, 20);
  EXPECT_FLOAT_EQ(quads[0].Left, -5 + 2 * 0.08f);
  EXPECT_FLOAT_EQ(quads[0].Top, 2.8f);  // 1.6 units high, centred on y
  EXPECT_FLOAT_EQ(quads[0].Width, 0.8f);
  EXPECT_FLOAT_EQ(quads[0].Height, 1.6f);
  // The second glyph's record is the one of byte 0xE0, not of a negative char.
  EXPECT_FLOAT_EQ(quads[1].SourceX, 50);
  EXPECT_FLOAT_EQ(quads[1].Left, -5 + 12 * 0.08f - 0.08f);
}

TEST(TextLayout, ScaleAndSpacingStretchTheLine) {
  std::vector<GlyphQuad> quads;
  LayOutLine(Font(), "A A", {0, 0}, {2, 0.5f}, 0.1f, false, quads);
  ASSERT_EQ(quads.size(), 2u);  // the space only moves the pen
  const float unit = 0.16f;     // 1.6 * 2 / 20
  EXPECT_FLOAT_EQ(quads[0].Width, 10 * unit);
  EXPECT_FLOAT_EQ(quads[0].Height, 0.8f);
  EXPECT_FLOAT_EQ(quads[0].Top, 0.4f);
  // Spacing grows with the scale up to the natural size only: 0.1, not 0.2.
  const float pen = (12 * unit + 0.1f) + (6 * unit + 0.1f);
  EXPECT_NEAR(quads[1].Left, pen + 2 * unit, 1e-5f);
}

TEST(TextLayout, CentredLinesShiftByHalfTheirWidth) {
  const TWidFont font = Font();
  std::vector<GlyphQuad> left, centred;
  LayOutLine(font, "AA", {3, 0}, {1, 1}, 0.5f, false, left);
  LayOutLine(font, "AA", {3, 0}, {1, 1}, 0.5f, true, centred);
  const float width = font.LineWidth("AA", 2, 1, 0.5f);
  ASSERT_EQ(centred.size(), 2u);
  EXPECT_FLOAT_EQ(centred[0].Left, left[0].Left - width / 2);
  EXPECT_FLOAT_EQ(centred[1].Left, left[1].Left - width / 2);
}

TEST(TextLayout, AppendsToWhatIsThereAndSkipsFontsWithoutHeight) {
  std::vector<GlyphQuad> quads(3);
  LayOutLine(Font(), "A", {0, 0}, {1, 1}, 0, false, quads);
  EXPECT_EQ(quads.size(), 4u);
  TWidFont empty;
  LayOutLine(empty, "A", {0, 0}, {1, 1}, 0, false, quads);
  EXPECT_EQ(quads.size(), 4u);
}

TEST(TextLayout, GlyphsBeyondTheAtlasAreDropped) {
  TWidFont font = Font();
  DropGlyphsOutside(font, 45, 100);  // 'A' spans x 30..40, 0xE0 spans 50..55
  EXPECT_EQ(font.Glyphs['A'].Width, 10);
  EXPECT_EQ(font.Glyphs[0xE0].Width, 0);
  DropGlyphsOutside(font, 45, 59);  // 'A' spans y 40..60
  EXPECT_EQ(font.Glyphs['A'].Width, 0);
}

}  // namespace
