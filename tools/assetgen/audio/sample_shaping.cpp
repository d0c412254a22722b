/*
 * Scales a wave so its largest magnitude becomes 90% of 16-bit full scale, then rounds each
 * sample.
 */
#include "audio/sample_shaping.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kSamplePeak = 0.9 * 32767.0;

template <typename T>
std::vector<int16_t> Shape(const std::vector<T>& wave) {
  double peak = 0.0;
  for (T v : wave) peak = std::max(peak, std::fabs(static_cast<double>(v)));
  // An all-silent wave gets a gain of zero and yields zeros, with no division by zero.
  const double gain = peak > 0.0 ? kSamplePeak / peak : 0.0;
  std::vector<int16_t> data(wave.size());
  for (size_t i = 0; i < wave.size(); ++i)
    data[i] = static_cast<int16_t>(std::lround(static_cast<double>(wave[i]) * gain));
  return data;
}
}  // namespace

std::vector<int16_t> ToSampleData(const std::vector<double>& wave) { return Shape(wave); }
std::vector<int16_t> ToSampleData(const std::vector<float>& wave) { return Shape(wave); }
