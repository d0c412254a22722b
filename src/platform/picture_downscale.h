#pragma once
// Shrinks a decoded picture by averaging the source pixels each new pixel
// covers (a box filter with fractional edges), weighting colour by alpha so
// that transparent pixels lend no colour to the edges they border. Pixels
// are four bytes with alpha last; the order of the other three does not
// matter.
#include <cstddef>
#include <cstdint>
#include <vector>

// The width and height a picture of `width` x `height` keeps when it never
// needs more than `maxWidth` x `maxHeight`: the same shape, never larger.
struct PictureSize {
  int Width = 0;
  int Height = 0;
};
PictureSize FittedSize(int width, int height, float maxWidth, float maxHeight);

// `to` must be no larger than the source in either direction; the result has
// no row padding.
std::vector<uint8_t> Downscale(const uint8_t* pixels, int width, int height, size_t pitch, PictureSize to);
