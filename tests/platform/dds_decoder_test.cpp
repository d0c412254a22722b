/*
 * Checks the DDS decoder on files built by SolidDds and then patched one field at a time at byte
 * offsets: colour masks, alpha flag, row pitch, and refusal of damaged, unsupported or short
 * files.
 */
#include <gtest/gtest.h>

#include "platform/sdl_dds_decoder.h"
#include "sdl_test_files.h"

namespace {

// Writes little-endian, the byte order of the file's header fields.
void Set32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

TEST(DdsDecoder, ReadsBgraWithAlphaAsRgba) {
  auto bytes = SolidDds(3, 2, {10, 20, 30, 40});
  auto image = DecodeDds(bytes.data(), bytes.size());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Width, 3);
  EXPECT_EQ(image->Height, 2);
  ASSERT_EQ(image->Pixels.size(), 3u * 2 * 4);
  for (size_t i = 0; i < image->Pixels.size(); i += 4) {
    EXPECT_EQ(image->Pixels[i], 10);
    EXPECT_EQ(image->Pixels[i + 1], 20);
    EXPECT_EQ(image->Pixels[i + 2], 30);
    EXPECT_EQ(image->Pixels[i + 3], 40);
  }
  // A row stride of 12 is three pixels of four bytes; alpha 40 makes the image not all opaque.
  EXPECT_FALSE(AllOpaque(image->Pixels.data(), 3, 2, 12));
}

TEST(DdsDecoder, WithoutTheAlphaFlagEveryPixelIsOpaque) {
  auto bytes = SolidDds(2, 2, {1, 2, 3, 0});
  Set32(bytes, 80, 0x40);  // RGB only: the alpha mask is not to be read
  auto image = DecodeDds(bytes.data(), bytes.size());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Pixels[3], 255);
  EXPECT_TRUE(AllOpaque(image->Pixels.data(), 2, 2, 8));
}

// Offset 20 holds the pitch and 92, 96, 100 the red, green and blue masks. Resizing to 128 drops
// SolidDds's own pixels so the rows below follow the header directly; the four 9s padding row 0
// must be skipped, and the last row needs no padding.
TEST(DdsDecoder, HonoursAWiderPitchAndOtherMasks) {
  // One row of two pixels padded to 12 bytes, masks in RGBA byte order.
  auto bytes = SolidDds(2, 2, {0, 0, 0, 255});
  Set32(bytes, 20, 12);
  Set32(bytes, 92, 0x000000FF);
  Set32(bytes, 96, 0x0000FF00);
  Set32(bytes, 100, 0x00FF0000);
  bytes.resize(128);
  const uint8_t rows[] = {200, 100, 50, 255, 1,  2,  3,  4, 9, 9, 9, 9,  // row 0 + padding
                          5,   6,   7,  8,   11, 12, 13, 14};
  bytes.insert(bytes.end(), std::begin(rows), std::end(rows));
  auto image = DecodeDds(bytes.data(), bytes.size());
  ASSERT_TRUE(image);
  const std::vector<uint8_t> expected = {200, 100, 50, 255, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14};
  EXPECT_EQ(image->Pixels, expected);
}

// Each case damages a single field of a good 4x4 file; the size checks then catch a file one byte
// short, 127 bytes cut short of the 128-byte header, and no bytes at all.
TEST(DdsDecoder, RefusesWhatItCannotReadWhole) {
  const auto good = SolidDds(4, 4, {1, 2, 3, 4});
  struct Damage {
    const char* What;
    size_t At;
    uint32_t Value;
  };
  const Damage cases[] = {
      {"bad magic", 0, 0x20534444 + 1},
      {"header size", 4, 100},
      {"compressed", 80, 0x4},
      {"24-bit", 88, 24},
      {"zero width", 16, 0},
      {"zero height", 12, 0},
      {"huge width", 16, 100000},
      {"huge height", 12, 0x7FFFFFFF},
      {"taller than the data", 12, 5},
      {"pixel format size", 76, 0},
  };
  for (const Damage& d : cases) {
    auto bytes = good;
    Set32(bytes, d.At, d.Value);
    EXPECT_FALSE(DecodeDds(bytes.data(), bytes.size())) << d.What;
  }
  auto truncated = good;
  truncated.pop_back();
  EXPECT_FALSE(DecodeDds(truncated.data(), truncated.size()));
  EXPECT_FALSE(DecodeDds(good.data(), 127));
  EXPECT_FALSE(DecodeDds(good.data(), 0));
}

}  // namespace
