#pragma once
// Shrinks a decoded picture by averaging the source pixels each new pixel
// covers (a box filter with fractional edges), weighting colour by alpha so
// that transparent pixels lend no colour to the edges they border. The
// result is written straight into the texture's memory in its byte order.
#include <cstddef>
#include <cstdint>
#include <functional>

// The width and height a picture of `width` x `height` keeps when it never
// needs more than `maxWidth` x `maxHeight`: the same shape, never larger.
struct PictureSize {
  int Width = 0;
  int Height = 0;
};
PictureSize FittedSize(int width, int height, float maxWidth, float maxHeight);

// Decoded pixels as R, G, B bytes, then alpha when four bytes a pixel (three
// bytes: opaque).
struct SourcePixels {
  const uint8_t* Pixels = nullptr;
  int Width = 0;
  int Height = 0;
  size_t Pitch = 0;
  int BytesPerPixel = 4;
};

// Writes a source read a row at a time shrunk to `to` (no larger than the
// source either way; the same size copies) as B, G, R, A bytes, rows
// `outPitch` apart. `row(y)` is asked for rows in order, each at most
// `RowsKept(height, to.Height)` behind the newest, and returns nullptr when
// the row cannot be read; false then.
using SourceRow = std::function<const uint8_t*(int y)>;
int RowsKept(int height, int toHeight);
bool DownscaleRowsInto(int width, int height, int bytesPerPixel, const SourceRow& row, PictureSize to, uint8_t* out,
                       size_t outPitch);
