// The engine's bitmap fonts: a file the decoder accepts encodes back to a
// file that decodes to the same font, and measuring text in it stays finite.
#include <cmath>
#include <vector>

#include "engine/wid_font.h"
#include "harness/fuzz_check.h"
#include "targets/fuzz_targets.h"

void FuzzWidFont(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  const auto font = TWidFont::Decode(bytes);
  if (!font) return;
  FUZZ_CHECK(font->LineHeight > 0 && !font->AtlasPng.empty());
  const auto again = TWidFont::Decode(TWidFont::Encode(*font));
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(again->LineHeight == font->LineHeight && again->Baseline == font->Baseline &&
             again->AtlasPng == font->AtlasPng);
  for (size_t c = 0; c < 256; ++c) {
    const TWidGlyph& a = font->Glyphs[c];
    const TWidGlyph& b = again->Glyphs[c];
    FUZZ_CHECK(a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Bearing == b.Bearing && a.Advance == b.Advance);
  }
  const float width = font->LineWidth(reinterpret_cast<const char*>(data), size, 0.8f, 0.1f);
  FUZZ_CHECK(std::isfinite(width));
}
