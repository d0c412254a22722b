// The hero's sounds: footstep, jump, the cry when caught, and the death.
#include <cmath>
#include <numbers>

#include "audio/effect_sounds.h"
#include "audio/filters.h"
#include "audio/voices.h"

// A soft padded footstep: a low thump under a short scuff. Short enough to
// repeat while walking without smearing.
Signal StepSound() {
  Signal step = Tone(0.09, Wave::Sine, Glide(150, 70, 0.06),
                     [](double t) { return Strike(t, 0.002, 0.022); });
  NoiseSource noise(11);
  Signal scuff = Noise(0.06, noise, [](double t) { return 0.8 * Strike(t, 0.001, 0.012); });
  Bandpass band(900, 1.3, kEffectRate);
  for (float& v : scuff) v = band.Process(v);
  MixInto(step, scuff, 0, 1.6f);
  step.resize(SamplesIn(0.12), 0.0f);
  return step;
}

// A rising "boing": a soft square gliding up an octave and a half.
Signal JumpSound() {
  Signal jump = Tone(0.28, Wave::Square, Glide(260, 780, 0.2),
                     Segments({{0, 0}, {0.012, 1}, {0.18, 0.75}, {0.28, 0}}));
  Lowpass soften(2600, kEffectRate);
  for (float& v : jump) v = soften.Process(v);
  MixInto(jump, Tone(0.28, Wave::Sine, Glide(130, 390, 0.2), Segments({{0, 0}, {0.01, 0.6}, {0.28, 0}})), 0);
  return jump;
}

// "Ай!": a short high voice whose vowel slides from "a" to "i" while its
// pitch breaks upward and then falls, through three formant filters.
Signal ShoutSound() {
  constexpr double kSeconds = 0.5;
  const Curve pitch = [](double t) {
    const double contour = t < 0.06 ? 470 + 900 * t : 524 * std::pow(0.62, (t - 0.06) / 0.44);
    return contour * (1.0 + 0.025 * std::sin(2 * std::numbers::pi * 6.5 * t));
  };
  Signal source = Tone(kSeconds, Wave::Saw, pitch, Segments({{0, 0}, {0.03, 1}, {0.32, 0.9}, {0.5, 0}}));
  NoiseSource noise(23);
  MixInto(source, Noise(kSeconds, noise, Segments({{0, 0.15}, {0.1, 0.05}, {0.5, 0.02}})), 0);

  Bandpass f1(800, 6, kEffectRate), f2(1200, 8, kEffectRate), f3(2600, 10, kEffectRate);
  Signal voice(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    const double t = static_cast<double>(i) / kEffectRate;
    const double glide = std::min(1.0, std::max(0.0, (t - 0.12) / 0.25));
    f1.Set(800 - 450 * glide, 6, kEffectRate);
    f2.Set(1200 + 1000 * glide, 8, kEffectRate);
    f3.Set(2600 + 300 * glide, 10, kEffectRate);
    voice[i] = f1.Process(source[i]) + 0.7f * f2.Process(source[i]) + 0.3f * f3.Process(source[i]);
  }
  return voice;
}

// The classic falling tone of a lost life: a wobbling tone sliding down over
// three octaves and fading.
Signal DieSound() {
  constexpr double kSeconds = 1.1;
  const Curve pitch = [](double t) {
    return 720 * std::pow(0.1, std::min(t / 1.0, 1.0)) * (1.0 + 0.06 * std::sin(2 * std::numbers::pi * 9 * t));
  };
  Signal fall = Tone(kSeconds, Wave::Square, pitch, Segments({{0, 0}, {0.01, 1}, {0.6, 0.8}, {1.1, 0}}));
  Lowpass soften(2200, kEffectRate);
  for (float& v : fall) v = soften.Process(v);
  MixInto(fall, Tone(kSeconds, Wave::Triangle, pitch, Segments({{0, 0}, {0.01, 0.7}, {1.1, 0}})), 0);
  return fall;
}
