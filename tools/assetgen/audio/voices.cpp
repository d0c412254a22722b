/*
 * Renders band-limited oscillators and noise into Signals, with Curve helpers for pitch and level
 * over time. Tone sums sine harmonics of the chosen wave, stopping below the rate's limit, while
 * an accumulated phase follows a frequency that may change over time. Segments, Glide and Strike
 * build the curves that Tone and Noise take.
 */
#include "audio/voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {
constexpr int kMaxHarmonics = 40;

// Harmonic amplitudes of one band-limited cycle of the wave.
double HarmonicWeight(Wave wave, int k) {
  switch (wave) {
    case Wave::Sine:
      return k == 1 ? 1.0 : 0.0;
    case Wave::Saw:
      return 1.0 / k;
    case Wave::Square:
      return k % 2 == 1 ? 1.0 / k : 0.0;
    case Wave::Triangle:
      // Triangle harmonics are odd, fall as 1/k², and alternate in sign: +1, -1/9, +1/25.
      return k % 2 == 1 ? ((k / 2) % 2 == 0 ? 1.0 : -1.0) / (static_cast<double>(k) * k) : 0.0;
  }
  return 0.0;
}

double WaveValue(Wave wave, double phase, double hz) {
  // Harmonics stop near 0.45 of the rate: 1000 Hz allows 19, while 440 Hz would allow 45 and is
  // capped at 40.
  const int limit = std::clamp(static_cast<int>(0.45 * kEffectRate / std::max(hz, 1.0)), 1, kMaxHarmonics);
  double sum = 0.0;
  for (int k = 1; k <= limit; ++k) {
    const double w = HarmonicWeight(wave, k);
    if (w != 0.0) sum += w * std::sin(2.0 * std::numbers::pi * k * phase);
  }
  // Scale so the square and saw stay near the sine's amplitude.
  switch (wave) {
    case Wave::Square:
      return sum * 4.0 / std::numbers::pi * 0.8;
    case Wave::Saw:
      return sum * 2.0 / std::numbers::pi * 0.8;
    case Wave::Triangle:
      return sum * 8.0 / (std::numbers::pi * std::numbers::pi);
    case Wave::Sine:
      break;
  }
  return sum;
}
}  // namespace

Signal Tone(double seconds, Wave wave, const Curve& hz, const Curve& level) {
  Signal out(SamplesIn(seconds));
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kEffectRate;
    const double f = hz(t);
    out[i] = static_cast<float>(level(t) * WaveValue(wave, phase, f));
    // Accumulating the phase, rather than computing f times t, keeps the waveform continuous as
    // the frequency changes.
    phase += f / kEffectRate;
    phase -= std::floor(phase);
  }
  return out;
}

Signal Noise(double seconds, NoiseSource& noise, const Curve& level) {
  Signal out(SamplesIn(seconds));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<float>(level(static_cast<double>(i) / kEffectRate)) * noise.Next();
  return out;
}

double ExpDecay(double t, double tau) { return std::exp(-t / tau); }

double Strike(double t, double attack, double tau) {
  // Rises linearly to 1 over `attack`, then decays exponentially from the end of the attack.
  return t < attack ? t / attack : std::exp(-(t - attack) / tau);
}

Curve Segments(std::vector<std::pair<double, double>> points) {
  return [points = std::move(points)](double t) {
    // Points must be in ascending time. The first value holds before them and the last after them,
    // and two points at the same time make a step. Example: {0,0},{0.01,1} gives 0.5 at 0.005.
    if (t <= points.front().first) return points.front().second;
    for (size_t i = 1; i < points.size(); ++i) {
      const auto [t1, v1] = points[i];
      if (t <= t1) {
        const auto [t0, v0] = points[i - 1];
        return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
      }
    }
    return points.back().second;
  };
}

Curve Glide(double from, double to, double seconds) {
  // Slides exponentially, then holds at `to`: Glide(150, 70, 0.06) gives about 102.5 Hz at 0.03 s.
  return [=](double t) { return from * std::pow(to / from, std::min(t / seconds, 1.0)); };
}

// MIDI 69 is A4 at 440 Hz; 60 gives about 261.6 Hz.
double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
