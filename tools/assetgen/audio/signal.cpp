/*
 * Mixing, shaping and level steps on Signal buffers, each working in place or returning a new
 * buffer at kEffectRate.
 */
#include "audio/signal.h"

#include <algorithm>
#include <cmath>

size_t SamplesIn(double seconds) {
  // Negative durations count as zero; 0.1 s gives 4410 samples.
  return static_cast<size_t>(std::lround(std::max(0.0, seconds) * kEffectRate));
}

void MixInto(Signal& into, const Signal& part, size_t at, float gain) {
  if (into.size() < at + part.size()) into.resize(at + part.size(), 0.0f);
  for (size_t i = 0; i < part.size(); ++i) into[at + i] += part[i] * gain;
}

void FadeEdges(Signal& s, double fadeInSeconds, double fadeOutSeconds) {
  const size_t in = std::min(SamplesIn(fadeInSeconds), s.size());
  const size_t out = std::min(SamplesIn(fadeOutSeconds), s.size());
  // Both ramps start from exactly zero at the first and last sample. On a short sound where they
  // overlap, both scale the same samples, and a zero length skips its loop.
  for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (size_t i = 0; i < out; ++i)
    s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void SoftClip(Signal& s, float drive) {
  // Dividing by tanh(drive) keeps an input of full scale 1 at 1.
  const float norm = std::tanh(drive);
  for (float& v : s) v = std::tanh(v * drive) / norm;
}

double PeakOf(const Signal& s) {
  double peak = 0.0;
  for (float v : s) peak = std::max(peak, static_cast<double>(std::fabs(v)));
  return peak;
}

double RmsOf(const Signal& s) {
  if (s.empty()) return 0.0;
  double sum = 0.0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return std::sqrt(sum / static_cast<double>(s.size()));
}

void NormalizeLoudness(Signal& s, double targetRms, double peakLimit) {
  const double rms = RmsOf(s);
  const double peak = PeakOf(s);
  if (rms <= 0.0 || peak <= 0.0) return;
  // The smaller gain wins: with RMS 0.1, peak 0.8, target 0.2 and limit 0.9, the gains are 2 and
  // 1.125, so 1.125 is used. A silent sound is left unchanged.
  const double gain = std::min(targetRms / rms, peakLimit / peak);
  for (float& v : s) v = static_cast<float>(v * gain);
}

std::vector<int16_t> ToPcm16(const Signal& s) {
  std::vector<int16_t> pcm(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const double v = std::clamp(static_cast<double>(s[i]), -1.0, 1.0);
    pcm[i] = static_cast<int16_t>(std::lround(v * 32767.0));
  }
  return pcm;
}
