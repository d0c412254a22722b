#pragma once
// A decoded picture as R, G, B, A bytes, rows top to bottom, no padding.
#include <cstddef>
#include <cstdint>
#include <vector>

struct RgbaImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;  // Width * Height * 4 bytes
};

// True when no pixel lets the background through: such pictures are drawn
// without blending, which is much cheaper on a software renderer.
inline bool AllOpaque(const uint8_t* rgba, int width, int height, size_t pitch) {
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = rgba + y * pitch;
    for (int x = 0; x < width; ++x)
      if (row[x * 4 + 3] != 255) return false;
  }
  return true;
}
