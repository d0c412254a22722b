#pragma once
// The game's bitmap font format (.wid): an atlas picture and the metrics of all
// 256 CP866 codes. Written by the asset generator, read by the engine.
//
// Layout, little-endian:
//   0   4  magic "KWID"
//   4   2  version (1)
//   6   2  line height H in atlas pixels: every glyph cell is H pixels tall,
//          from the line's top to its bottom
//   8   2  baseline, in pixels from the line's top
//   10  2  reserved, 0
//   12  256 glyph records of 12 bytes, code 0 first:
//          u16 atlas x, u16 atlas y (top-left of the cell), u16 cell width w
//          (0: no glyph), u16 reserved 0, i16 left bearing (pixels from the pen
//          to the cell's left edge), i16 advance (pixels the pen moves)
//   3084 4  u32 size of the atlas PNG
//   3088 .. the atlas PNG (RGBA, white glyphs on transparent; the print colour
//          tints them)
// Drawing at scale (sx, sy): a line is 1.6 * sy field units high, so one atlas
// pixel is 1.6 / H units (times sx across, sy down); spacing adds
// GlyphGap(spacing, sx) units after each glyph.
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

struct TWidGlyph {
  uint16_t X = 0, Y = 0, Width = 0;
  int16_t Bearing = 0, Advance = 0;
};

struct TWidFont {
  static constexpr size_t HeaderSize = 12;
  static constexpr size_t GlyphRecordSize = 12;
  static constexpr size_t AtlasSizeOffset = HeaderSize + 256 * GlyphRecordSize;  // 3084

  uint16_t LineHeight = 0;
  uint16_t Baseline = 0;
  std::array<TWidGlyph, 256> Glyphs{};
  std::vector<uint8_t> AtlasPng;

  // The room after each glyph: the spacing grows with a text drawn smaller
  // than its natural size but not beyond it, so a widely spaced large title
  // ("П А У З А" at scale 2) still fits the screen.
  static float GlyphGap(float spacing, float scaleX) { return spacing * (scaleX < 1 ? scaleX : 1.0f); }

  // Width in field units of a CP866 line at the given scale and spacing.
  float LineWidth(const char* text, size_t length, float scaleX, float spacing) const {
    if (LineHeight == 0) return 0;
    float unit = 1.6f * scaleX / LineHeight, width = 0;
    for (size_t i = 0; i < length; ++i)
      width += Glyphs[static_cast<uint8_t>(text[i])].Advance * unit + GlyphGap(spacing, scaleX);
    return width;
  }

  static std::vector<uint8_t> Encode(const TWidFont& font) {
    std::vector<uint8_t> out(AtlasSizeOffset + 4 + font.AtlasPng.size(), 0);
    auto put16 = [&](size_t at, uint16_t v) {
      out[at] = static_cast<uint8_t>(v);
      out[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    std::memcpy(out.data(), "KWID", 4);
    put16(4, 1);
    put16(6, font.LineHeight);
    put16(8, font.Baseline);
    for (size_t c = 0; c < 256; ++c) {
      size_t at = HeaderSize + c * GlyphRecordSize;
      const TWidGlyph& g = font.Glyphs[c];
      put16(at, g.X);
      put16(at + 2, g.Y);
      put16(at + 4, g.Width);
      put16(at + 8, static_cast<uint16_t>(g.Bearing));
      put16(at + 10, static_cast<uint16_t>(g.Advance));
    }
    uint32_t n = static_cast<uint32_t>(font.AtlasPng.size());
    for (int i = 0; i < 4; ++i) out[AtlasSizeOffset + i] = static_cast<uint8_t>(n >> (8 * i));
    if (n) std::memcpy(out.data() + AtlasSizeOffset + 4, font.AtlasPng.data(), n);
    return out;
  }

  // nullopt for anything that is not a whole, consistent .wid file.
  static std::optional<TWidFont> Decode(const std::vector<uint8_t>& in) {
    if (in.size() < AtlasSizeOffset + 4 || std::memcmp(in.data(), "KWID", 4) != 0) return std::nullopt;
    auto get16 = [&](size_t at) { return static_cast<uint16_t>(in[at] | (in[at + 1] << 8)); };
    if (get16(4) != 1) return std::nullopt;
    TWidFont font;
    font.LineHeight = get16(6);
    font.Baseline = get16(8);
    if (font.LineHeight == 0) return std::nullopt;
    for (size_t c = 0; c < 256; ++c) {
      size_t at = HeaderSize + c * GlyphRecordSize;
      TWidGlyph& g = font.Glyphs[c];
      g.X = get16(at);
      g.Y = get16(at + 2);
      g.Width = get16(at + 4);
      g.Bearing = static_cast<int16_t>(get16(at + 8));
      g.Advance = static_cast<int16_t>(get16(at + 10));
    }
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= static_cast<uint32_t>(in[AtlasSizeOffset + i]) << (8 * i);
    if (n == 0 || n > in.size() - AtlasSizeOffset - 4) return std::nullopt;
    font.AtlasPng.assign(in.begin() + AtlasSizeOffset + 4, in.begin() + AtlasSizeOffset + 4 + n);
    return font;
  }
};
