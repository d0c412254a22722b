// The engine's PNG reader, a row at a time, shrunk into a texture's bytes as
// the game shrinks its pictures: a picture it reads has sensible sides, and
// one without alpha comes out opaque.
#include <vector>

#include "harness/fuzz_check.h"
#include "platform/picture_downscale.h"
#include "platform/png_rows.h"
#include "targets/fuzz_targets.h"

void FuzzPngPicture(const uint8_t* data, size_t size) {
  PngRows png(data, size);
  if (!png.Readable()) return;
  FUZZ_CHECK(png.Width() > 0 && png.Height() > 0 && png.Width() <= 65536 && png.Height() <= 65536);
  FUZZ_CHECK(png.BytesPerPixel() == 3 || png.BytesPerPixel() == 4);
  // At most 64 x 64 out, as a far-off sprite would wear it.
  const PictureSize to = FittedSize(png.Width(), png.Height(), 64, 64);
  const size_t rowBytes = static_cast<size_t>(png.Width()) * png.BytesPerPixel();
  const int kept = RowsKept(png.Height(), to.Height);
  std::vector<uint8_t> ring(rowBytes * static_cast<size_t>(kept));
  std::vector<uint8_t> out(static_cast<size_t>(to.Width) * to.Height * 4);
  int read = 0;
  const bool filled = DownscaleRowsInto(
      png.Width(), png.Height(), png.BytesPerPixel(),
      [&](int y) -> const uint8_t* {
        FUZZ_CHECK(y >= read - kept && y < png.Height());
        for (; read <= y; ++read)
          if (!png.Next(ring.data() + static_cast<size_t>(read % kept) * rowBytes)) return nullptr;
        return ring.data() + static_cast<size_t>(y % kept) * rowBytes;
      },
      to, out.data(), static_cast<size_t>(to.Width) * 4);
  if (filled && png.BytesPerPixel() == 3)
    for (size_t i = 3; i < out.size(); i += 4) FUZZ_CHECK(out[i] == 255);
}
