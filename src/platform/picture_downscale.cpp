/*
 * Shrinks pictures with a box filter. Spans precomputes, for each output column and row, the
 * source cells it covers and each cell's fractional share. DownscaleRowsInto pulls source rows in
 * order and adds alpha-weighted colour into one row of float sums, then divides it back out. Equal
 * sizes skip the filter and only reorder bytes.
 */
#include "platform/picture_downscale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One output sample's share of the source along one axis: the source cells
// [First, First + Weights.size()) with their coverage.
struct Span {
  int First = 0;
  std::vector<float> Weights;
};

// From 5 to 2 the step is 2.5: output 0 takes cells 0, 1 and 2 with weights 0.4, 0.4 and 0.2, and
// output 1 takes cells 2, 3 and 4 with 0.2, 0.4 and 0.4, so each span's weights add up to 1.
std::vector<Span> Spans(int from, int to) {
  std::vector<Span> spans(static_cast<size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double start = i * step, end = (i + 1) * step;
    Span& span = spans[static_cast<size_t>(i)];
    span.First = static_cast<int>(start);
    const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
    for (int s = span.First; s <= last; ++s) {
      const double covered = std::min<double>(end, s + 1) - std::max<double>(start, s);
      span.Weights.push_back(static_cast<float>(covered / step));
    }
  }
  return spans;
}

void CopyRow(const uint8_t* p, int width, int bytes, uint8_t* o) {
  for (int x = 0; x < width; ++x, p += bytes, o += 4) {
    o[0] = p[2];
    o[1] = p[1];
    o[2] = p[0];
    // Swaps R and B; a three-byte pixel is written fully opaque.
    o[3] = bytes == 4 ? p[3] : 255;
  }
}

}  // namespace

PictureSize FittedSize(int width, int height, float maxWidth, float maxHeight) {
  if (width <= 0 || height <= 0) return {width, height};
  const double fit = std::min({1.0, static_cast<double>(maxWidth) / width, static_cast<double>(maxHeight) / height});
  // A zero or negative limit gives fit <= 0, and a NaN fit also fails this test; both yield 1 by
  // 1.
  if (!(fit > 0)) return {1, 1};
  return {std::max(1, static_cast<int>(std::ceil(width * fit - 1e-6))),
          std::max(1, static_cast<int>(std::ceil(height * fit - 1e-6)))};
}

int RowsKept(int height, int toHeight) {
  // For 1000 rows shrunk to 300, one output row can touch five source rows; this gives 4 + 2 = 6.
  return toHeight > 0 ? (height + toHeight - 1) / toHeight + 2 : 1;
}

bool DownscaleRowsInto(int width, int height, int bytes, const SourceRow& row, PictureSize to, uint8_t* out,
                       size_t outPitch) {
  if (to.Width == width && to.Height == height) {
    for (int y = 0; y < height; ++y) {
      const uint8_t* line = row(y);
      if (line == nullptr) return false;
      CopyRow(line, width, bytes, out + static_cast<size_t>(y) * outPitch);
    }
    return true;
  }
  const std::vector<Span> across = Spans(width, to.Width), down = Spans(height, to.Height);
  // One output row at a time: its source rows are shrunk across and summed,
  // alpha-weighted, so the scratch is a single row of sums.
  std::vector<float> sums(static_cast<size_t>(to.Width) * 4);
  for (size_t j = 0; j < down.size(); ++j) {
    const Span& rows = down[j];
    std::fill(sums.begin(), sums.end(), 0.0f);
    for (size_t r = 0; r < rows.Weights.size(); ++r) {
      const uint8_t* line = row(rows.First + static_cast<int>(r));
      if (line == nullptr) return false;
      float* sum = sums.data();
      for (const Span& span : across) {
        for (size_t k = 0; k < span.Weights.size(); ++k) {
          const uint8_t* p = line + static_cast<size_t>(span.First + static_cast<int>(k)) * bytes;
          // Three-byte pixels weigh 255, so sum[3] ends as coverage times alpha, within 0..255
          // because the weights total 1.
          const float weight = rows.Weights[r] * span.Weights[k] * (bytes == 4 ? p[3] : 255);
          sum[0] += p[0] * weight;
          sum[1] += p[1] * weight;
          sum[2] += p[2] * weight;
          sum[3] += weight;
        }
        sum += 4;
      }
    }
    // sum[3] is the covered alpha; the colours carry it as their weight.
    uint8_t* o = out + j * outPitch;
    for (const float* sum = sums.data(); sum != sums.data() + sums.size(); sum += 4, o += 4) {
      for (int c = 0; c < 3; ++c)
        o[2 - c] = sum[3] > 0 ? static_cast<uint8_t>(std::clamp(std::lround(sum[c] / sum[3]), 0L, 255L)) : 0;
      o[3] = static_cast<uint8_t>(std::clamp(std::lround(sum[3]), 0L, 255L));
    }
  }
  return true;
}
