// Reading PNGs a row at a time: every kind the encoder writes comes out as
// 8-bit R, G, B (and alpha when the picture has any); damage and interlacing
// are reported, never crashed on.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <vector>

#include "platform/png_rows.h"

namespace {

// One row of the kinds table: the libpng colour type, bit depth and interlace method passed to
// png_set_IHDR, and the bytes per pixel PngRows must report; a zero there makes the test expect
// Readable() to be false and skip the rows.
struct Kind {
  const char* Name;
  int ColourType;
  int BitDepth;
  int Interlace;
  int ExpectBytes;  // a pixel as read; 0: left to the whole-picture decoder
};

// libpng write callback: png_set_write_fn registers it with the output vector as the io pointer,
// so each block libpng emits is appended to that vector in order.
void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// A 4 x 3 picture whose pixel (x, y) is grey level 40 * x + 10 * y, half
// transparent on the right half where the kind has alpha; palettes hold the
// levels with alpha in tRNS.
std::vector<uint8_t> WritePng(const Kind& kind) {
  constexpr int width = 4, height = 3;
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here; the structs are freed and an empty vector is
  // returned, which the tests reject with ASSERT_FALSE(bytes.empty()).
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, Append, nullptr);
  png_set_IHDR(png, info, width, height, kind.BitDepth, kind.ColourType, kind.Interlace, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (kind.ColourType == PNG_COLOR_TYPE_PALETTE) {
    png_color palette[width * height];
    png_byte alpha[width * height];
    for (int i = 0; i < width * height; ++i) {
      // Palette entry i stands for pixel (i % 4, i / 4), so its level matches the direct kinds:
      // entry 6 is pixel (2, 1), level 40 * 2 + 10 * 1 = 90, alpha 128 because x = 2 is on the
      // right half.
      const auto level = static_cast<png_byte>(40 * (i % width) + 10 * (i / width));
      palette[i] = {level, level, level};
      alpha[i] = i % width >= width / 2 ? 128 : 255;
    }
    png_set_PLTE(png, info, palette, width * height);
    png_set_tRNS(png, info, alpha, width * height, nullptr);
  }
  png_write_info(png, info);
  // A palette picture stores one index per pixel; the other kinds take their channel count from
  // libpng, e.g. 2 for grey and alpha, 4 for RGBA.
  const int channels = kind.ColourType == PNG_COLOR_TYPE_PALETTE ? 1 : png_get_channels(png, info);
  const int sampleBytes = kind.BitDepth / 8;
  // Example: 16-bit RGBA takes 4 * 3 * 4 * 2 = 96 bytes.
  std::vector<png_byte> rows(static_cast<size_t>(width * height * channels * sampleBytes));
  std::vector<png_bytep> pointers;
  for (int y = 0; y < height; ++y) {
    png_bytep row = rows.data() + static_cast<size_t>(y * width * channels * sampleBytes);
    pointers.push_back(row);
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < channels; ++c) {
        // Alpha is the last channel: the second of grey and alpha, the fourth of RGBA.
        const bool alphaChannel = (channels == 2 && c == 1) || (channels == 4 && c == 3);
        // A palette pixel stores its own index, which the palette above maps to the same level and
        // alpha as the direct kinds.
        const int value = kind.ColourType == PNG_COLOR_TYPE_PALETTE ? y * width + x
                          : alphaChannel                           ? (x >= width / 2 ? 128 : 255)
                                                                   : 40 * x + 10 * y;
        png_bytep sample = row + (x * channels + c) * sampleBytes;
        sample[0] = static_cast<png_byte>(value);
        if (sampleBytes == 2) sample[1] = 0x55;  // stripped to the high byte
      }
  }
  // png_write_image is given whole rows and runs the Adam7 passes itself for the interlaced kind.
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

TEST(PngRows, EveryKindReadsAsEightBitColourWithAlphaWhenItHasAny) {
  const Kind kinds[] = {
      {"rgb", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, 3},
      {"rgba", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, 4},
      {"grey", PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE, 3},
      {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_NONE, 4},
      {"palette with tRNS", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE, 4},
      {"16-bit rgba", PNG_COLOR_TYPE_RGBA, 16, PNG_INTERLACE_NONE, 4},
      {"interlaced", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_ADAM7, 0},
  };
  for (const Kind& kind : kinds) {
    const std::vector<uint8_t> bytes = WritePng(kind);
    ASSERT_FALSE(bytes.empty()) << kind.Name;
    PngRows png(bytes.data(), bytes.size());
    // Interlaced pictures must be refused by PngRows rather than read row by row.
    if (kind.ExpectBytes == 0) {
      EXPECT_FALSE(png.Readable()) << kind.Name;
      continue;
    }
    ASSERT_TRUE(png.Readable()) << kind.Name;
    ASSERT_EQ(png.BytesPerPixel(), kind.ExpectBytes) << kind.Name;
    ASSERT_EQ(png.Width(), 4);
    ASSERT_EQ(png.Height(), 3);
    // One output row: 4 * 3 = 12 bytes for colour, 16 with alpha.
    std::vector<uint8_t> row(static_cast<size_t>(png.Width() * png.BytesPerPixel()));
    for (int y = 0; y < 3; ++y) {
      ASSERT_TRUE(png.Next(row.data())) << kind.Name << " row " << y;
      for (int x = 0; x < 4; ++x) {
        const uint8_t* p = row.data() + x * png.BytesPerPixel();
        const int level = 40 * x + 10 * y;
        // Grey and palette kinds must come out with R, G and B all equal to the level; for 16 bits
        // the level sits in the high byte, so the 0x55 low byte must not show.
        EXPECT_EQ(p[0], level) << kind.Name << " at " << x << "," << y;
        EXPECT_EQ(p[1], level) << kind.Name;
        EXPECT_EQ(p[2], level) << kind.Name;
        if (png.BytesPerPixel() == 4) {
          // Only checked when alpha is read; x >= 2 is the right half, written with 128.
          EXPECT_EQ(p[3], x >= 2 ? 128 : 255) << kind.Name;
        }
      }
    }
  }
}

TEST(PngRows, DamageIsReportedAsUnreadable) {
  const std::vector<uint8_t> whole = WritePng({"rgba", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, 4});
  // Cut inside the header, and cut inside the pixel data.
  const std::vector<uint8_t> header(whole.begin(), whole.begin() + 20);
  // Twenty bytes hold the signature and only part of the header chunk, so the picture must be
  // refused before any row.
  EXPECT_FALSE(PngRows(header.data(), header.size()).Readable());
  // Dropping the last 30 bytes removes the closing IEND chunk and cuts into the data before it:
  // the header still reads, but the rows must run out.
  const std::vector<uint8_t> cut(whole.begin(), whole.end() - 30);
  PngRows png(cut.data(), cut.size());
  ASSERT_TRUE(png.Readable());
  std::vector<uint8_t> row(16);
  bool failed = false;
  // Stops at the first failing row; on this damage one of the three rows has to fail.
  for (int y = 0; y < 3 && !failed; ++y) failed = !png.Next(row.data());
  EXPECT_TRUE(failed);
  // After a failure Next must keep answering false.
  EXPECT_FALSE(png.Next(row.data())) << "a damaged picture stays damaged";
  // Garbage after the signature.
  std::vector<uint8_t> garbage(whole.begin(), whole.begin() + 8);
  // Keeps only the 8-byte signature and pads to 200 bytes with 0xA5.
  garbage.resize(200, 0xA5);
  EXPECT_FALSE(PngRows(garbage.data(), garbage.size()).Readable());
}

}  // namespace
