// Shrinking decoded pictures to the size they are seen at.
#include <gtest/gtest.h>

#include "platform/picture_downscale.h"

#include <vector>

namespace {

TEST(PictureDownscale, FitsWithinTheLimitKeepingTheShapeAndNeverGrows) {
  struct Case {
    int Width, Height;
    float MaxWidth, MaxHeight;
    int ExpectWidth, ExpectHeight;
  } cases[] = {
      {2048, 256, 1310.72f, 163.84f, 1311, 164},  // the banner at 1.28 times its 1024 x 128
      {800, 560, 512, 358.4f, 512, 359},          // a help page
      {2048, 1024, 2621, 1310, 2048, 1024},       // a level backdrop, seen larger than it is
      {170, 170, 1000, 60, 60, 60},               // the tighter direction rules
      {64, 64, 0.2f, 0.2f, 1, 1},                 // never below one pixel
  };
  for (const Case& c : cases) {
    const PictureSize fitted = FittedSize(c.Width, c.Height, c.MaxWidth, c.MaxHeight);
    EXPECT_EQ(fitted.Width, c.ExpectWidth) << c.Width << "x" << c.Height;
    EXPECT_EQ(fitted.Height, c.ExpectHeight) << c.Width << "x" << c.Height;
  }
}

// The shrunk picture as the texture holds it: B, G, R, A bytes, no padding.
std::vector<uint8_t> Shrunk(const uint8_t* pixels, int width, int height, int bytesPerPixel, PictureSize to) {
  std::vector<uint8_t> out(static_cast<size_t>(to.Width) * to.Height * 4);
  const size_t pitch = static_cast<size_t>(width) * bytesPerPixel;
  EXPECT_TRUE(DownscaleRowsInto(
      width, height, bytesPerPixel, [&](int y) { return pixels + static_cast<size_t>(y) * pitch; }, to, out.data(),
      static_cast<size_t>(to.Width) * 4));
  return out;
}

TEST(PictureDownscale, AveragesTheCoveredPixels) {
  // Four columns: black, white, red, blue; halved, each pair blends.
  const uint8_t row[] = {0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 255, 0, 0, 255, 255};
  std::vector<uint8_t> pixels;
  for (int y = 0; y < 2; ++y) pixels.insert(pixels.end(), std::begin(row), std::end(row));
  const auto half = Shrunk(pixels.data(), 4, 2, 4, {2, 1});
  EXPECT_EQ(half, (std::vector<uint8_t>{128, 128, 128, 255, 128, 0, 128, 255}));
  // Three columns into two: the middle one splits between them.
  const uint8_t grey[] = {0, 0, 0, 255, 90, 90, 90, 255, 180, 180, 180, 255};
  const auto thirds = Shrunk(grey, 3, 1, 4, {2, 1});
  EXPECT_EQ(thirds[0], 30);
  EXPECT_EQ(thirds[4], 150);
}

TEST(PictureDownscale, ReadsOpaqueThreeBytePixelsAndWritesTheTextureOrder) {
  // Red, green, blue, white without alpha: copied at the same size with red
  // and blue changing places, then halved across.
  const uint8_t rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  EXPECT_EQ(Shrunk(rgb, 4, 1, 3, {4, 1}),
            (std::vector<uint8_t>{0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 255, 255, 255, 255}));
  EXPECT_EQ(Shrunk(rgb, 4, 1, 3, {2, 1}), (std::vector<uint8_t>{0, 128, 128, 255, 255, 128, 128, 255}));
}

TEST(PictureDownscale, TransparentPixelsLendNoColourToTheEdge) {
  // An opaque red pixel beside a transparent black one: the edge stays red,
  // half covered, rather than turning dark.
  const uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 0, 0};
  EXPECT_EQ(Shrunk(pixels, 2, 1, 4, {1, 1}), (std::vector<uint8_t>{0, 0, 255, 128}));
  const uint8_t clear[] = {10, 20, 30, 0, 40, 50, 60, 0};
  EXPECT_EQ(Shrunk(clear, 2, 1, 4, {1, 1})[3], 0);
}

}  // namespace
