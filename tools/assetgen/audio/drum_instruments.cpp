// The drum kit, rendered at 44100 Hz and played back at that rate on C-4.
#include <cmath>
#include <string>

#include "audio/filters.h"
#include "audio/instruments.h"
#include "audio/sample_shaping.h"
#include "audio/voices.h"

namespace {
// C-4 plays at 8363 Hz; 44100 Hz lies 28 semitones and 100/128 above it.
constexpr int8_t kDrumRelativeNote = 28;
constexpr int8_t kDrumFinetune = 100;

// Wraps a rendered drum sound as an instrument. Only the last 5 ms are faded, so the attack stays
// sharp. The relative note and finetune make a note played at C-4 sound at the render rate.
XmInstrument Drum(std::string name, Signal wave, uint8_t volume, uint8_t panning) {
  FadeEdges(wave, 0.0, 0.005);
  XmInstrument ins;
  // The name is copied here before it is moved into the sample name; swapping these two lines
  // would read a moved-from string.
  ins.Name = name;
  ins.Sample.Name = std::move(name);
  ins.Sample.Data = ToSampleData(wave);
  ins.Sample.Volume = volume;
  ins.Sample.Panning = panning;
  ins.Sample.RelativeNote = kDrumRelativeNote;
  ins.Sample.Finetune = kDrumFinetune;
  return ins;
}

// Noise with a metallic edge: square waves at inharmonic ratios, as in the
// classic drum machines, mixed with filtered noise.
Signal Metal(double seconds, double tau, uint32_t seed, double highpass) {
  Signal metal;
  // Six square partials at 540 Hz times these inharmonic ratios, each at 0.15 amplitude, all decay
  // with the same tau as the noise.
  constexpr double kRatios[] = {1.0, 1.342, 1.2312, 1.6532, 1.9523, 2.1523};
  for (double r : kRatios)
    MixInto(metal, Tone(seconds, Wave::Square, [=](double) { return 540.0 * r; },
                        [=](double t) { return 0.15 * ExpDecay(t, tau); }),
            0);
  NoiseSource noise(seed);
  MixInto(metal, Noise(seconds, noise, [=](double t) { return ExpDecay(t, tau); }), 0);
  // Two identical first-order high-pass stages in series cut the low end more steeply than one
  // stage would.
  Highpass hp1(highpass, kEffectRate), hp2(highpass, kEffectRate);
  for (float& v : metal) v = hp2.Process(hp1.Process(v));
  return metal;
}
}  // namespace

XmInstrument Kick() {
  // The pitch falls from 158 Hz toward 48 Hz with a 35 ms time constant. At 0.1 s it is about 48 +
  // 110 * 0.057, which is close to 54 Hz.
  Signal kick = Tone(0.45, Wave::Sine, [](double t) { return 48.0 + 110.0 * std::exp(-t / 0.035); },
                     [](double t) { return Strike(t, 0.001, 0.16); });
  NoiseSource noise(201);
  // A 10 ms burst of noise, low-passed at 3 kHz, adds the beater's click to the sine body.
  Signal click = Noise(0.01, noise, [](double t) { return 0.3 * ExpDecay(t, 0.002); });
  Lowpass lp(3000, kEffectRate);
  for (float& v : click) v = lp.Process(v);
  MixInto(kick, click, 0);
  SoftClip(kick, 1.5f);
  return Drum("Kick", std::move(kick), 64, 128);
}

XmInstrument Snare() {
  // The snare body is a sine gliding from 200 Hz to 175 Hz over 50 ms, with a decaying 330 Hz
  // overtone mixed in.
  Signal snare = Tone(0.3, Wave::Sine, Glide(200, 175, 0.05), [](double t) { return 0.7 * Strike(t, 0.001, 0.05); });
  MixInto(snare, Tone(0.3, Wave::Sine, [](double) { return 330.0; }, [](double t) { return 0.3 * ExpDecay(t, 0.03); }),
          0);
  NoiseSource noise(211);
  Signal rattle = Noise(0.3, noise, [](double t) { return Strike(t, 0.001, 0.075); });
  Highpass hp(1400, kEffectRate);
  Lowpass lp(9000, kEffectRate);
  // The rattle is noise limited to the band between 1.4 kHz and 9 kHz, then mixed in at 0.9.
  for (float& v : rattle) v = lp.Process(hp.Process(v));
  MixInto(snare, rattle, 0, 0.9f);
  return Drum("Snare", std::move(snare), 56, 120);
}

// The two hats differ only in length, decay, seed and high-pass cutoff: the closed hat lasts 90 ms
// with a 22 ms decay, the open hat 0.5 s with a 160 ms decay.
XmInstrument ClosedHat() { return Drum("Closed hat", Metal(0.09, 0.022, 221, 7000), 48, 160); }

XmInstrument OpenHat() { return Drum("Open hat", Metal(0.5, 0.16, 223, 6500), 44, 160); }

XmInstrument Crash() {
  // The longest and lowest-cut metal sound: 1.8 s long, with a 0.55 s decay and a 4 kHz high-pass.
  Signal crash = Metal(1.8, 0.55, 227, 4000);
  return Drum("Crash", std::move(crash), 40, 100);
}
