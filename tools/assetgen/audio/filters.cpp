/*
 * Sets coefficients and processes single samples for a one-pole low-pass, a one-pole high-pass and
 * a biquad band-pass. SetCutoff and Set rewrite only the coefficients, so the filter state carries
 * across a change.
 */
#include "audio/filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// The cutoff is kept between 1 Hz and 45 % of the rate, below Nyquist; at 44100 Hz the top is
// 19845 Hz.
double ClampCutoff(double hz, double rate) { return std::clamp(hz, 1.0, rate * 0.45); }
}  // namespace

void Lowpass::SetCutoff(double cutoffHz, double rate) {
  // Worked example: 3000 Hz at 44100 gives x = exp(-0.427), about 0.652, so coeff is about 0.348.
  const double x = std::exp(-2.0 * std::numbers::pi * ClampCutoff(cutoffHz, rate) / rate);
  coeff_ = static_cast<float>(1.0 - x);
}

float Lowpass::Process(float in) {
  state_ += coeff_ * (in - state_);
  return state_;
}

void Highpass::SetCutoff(double cutoffHz, double rate) {
  const double rc = 1.0 / (2.0 * std::numbers::pi * ClampCutoff(cutoffHz, rate));
  coeff_ = static_cast<float>(rc / (rc + 1.0 / rate));
}

float Highpass::Process(float in) {
  lastOut_ = coeff_ * (lastOut_ + in - lastIn_);
  lastIn_ = in;
  return lastOut_;
}

void Bandpass::Set(double centreHz, double q, double rate) {
  const double w = 2.0 * std::numbers::pi * ClampCutoff(centreHz, rate) / rate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  b0_ = alpha / a0;
  b2_ = -alpha / a0;
  a1_ = -2.0 * std::cos(w) / a0;
  a2_ = (1.0 - alpha) / a0;
}

float Bandpass::Process(float in) {
  // This band-pass has b1 = 0, so x1 is only shifted along and never multiplied.
  const double y = b0_ * in + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = in;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}
