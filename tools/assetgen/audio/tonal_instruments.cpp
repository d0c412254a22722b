// The tonal instruments. A sample is rendered at a rate where middle C spans
// exactly 128 samples (8363 Hz x 4, two octaves above XM's C-4 rate), so a
// partial of k cycles per period fits the loop exactly.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "audio/instruments.h"
#include "audio/noise_source.h"
#include "audio/sample_shaping.h"

namespace {
constexpr double kTonalRate = 8363.0 * 4;
constexpr int kPeriod = 128;  // samples per cycle of middle C
constexpr int8_t kTonalRelativeNote = 24;

struct Partial {
  int Cycles;         // whole cycles over the loop
  double Level;       // at the start
  double Tail;        // fraction of Level left once the attack has settled
  double Tau;         // seconds the attack takes to settle
  double Phase = 0.0; // in cycles
};

// Renders `attackSeconds` of evolving sound followed by one loop of
// `loopPeriods` middle-C periods in which every partial holds its level.
XmSample Additive(std::string name, const std::vector<Partial>& partials, int loopPeriods, double attackSeconds) {
  const int loopLength = kPeriod * loopPeriods;
  const int attack = static_cast<int>(attackSeconds * kTonalRate);
  std::vector<double> wave(static_cast<size_t>(attack + loopLength), 0.0);
  for (const Partial& p : partials) {
    const double step = static_cast<double>(p.Cycles) / loopLength;
    for (size_t i = 0; i < wave.size(); ++i) {
      const double t = static_cast<double>(std::min<int>(static_cast<int>(i), attack)) / kTonalRate;
      const double level = p.Level * (p.Tail + (1.0 - p.Tail) * std::exp(-t / p.Tau));
      wave[i] += level * std::sin(2.0 * std::numbers::pi * (step * static_cast<double>(i) + p.Phase));
    }
  }
  XmSample s;
  s.Name = std::move(name);
  s.Data = ToSampleData(wave);
  s.Loops = true;
  s.LoopStart = static_cast<uint32_t>(attack);
  s.LoopLength = static_cast<uint32_t>(loopLength);
  s.RelativeNote = kTonalRelativeNote;
  return s;
}

// Sawtooth partials, softened above `brightness` harmonics, for a voice
// tuned `detune` cycles per loop away from the loop's own pitch.
void AddSaw(std::vector<Partial>& out, int loopPeriods, int detune, int harmonics, double brightness, double level,
            NoiseSource& phases) {
  for (int k = 1; k <= harmonics; ++k) {
    const double soft = 1.0 / (1.0 + std::pow(k / brightness, 2.0));
    out.push_back({k * (loopPeriods + detune), level * soft / k, 1.0, 1.0, phases.Unit()});
  }
}

XmInstrument Named(std::string name, XmSample sample, XmEnvelope envelope, uint16_t fadeout) {
  XmInstrument ins;
  ins.Name = std::move(name);
  ins.Sample = std::move(sample);
  ins.VolumeEnvelope = std::move(envelope);
  ins.Fadeout = fadeout;
  return ins;
}
}  // namespace

XmInstrument FluteLead() {
  std::vector<Partial> p = {{1, 1.0, 1.0, 1.0}, {2, 0.22, 1.0, 1.0}, {3, 0.12, 1.0, 1.0}, {4, 0.04, 1.0, 1.0}};
  for (int k = 5; k <= 10; ++k) p.push_back({k, 0.25 / k, 0.0, 0.02});  // breathy chiff at the start
  XmInstrument ins = Named("Flute", Additive("flute", p, 1, 0.12), {{{0, 0}, {4, 64}, {14, 54}}, 2}, 1600);
  ins.Sample.Volume = 60;
  ins.VibratoSweep = 60;
  ins.VibratoDepth = 3;
  ins.VibratoRate = 9;
  return ins;
}

XmInstrument PulseLead() {
  constexpr int kLoop = 128;  // one extra cycle per loop: a slow chorus beat
  std::vector<Partial> p;
  for (int k = 1; k <= 24; ++k) {
    const double pulse = std::fabs(std::sin(std::numbers::pi * k * 0.3)) / k;
    p.push_back({k * kLoop, pulse, k <= 3 ? 1.0 : 0.55, 0.15});
    p.push_back({k * (kLoop + 1), 0.45 * pulse, k <= 3 ? 1.0 : 0.55, 0.15, 0.25});
  }
  XmInstrument ins = Named("Pulse lead", Additive("pulse", p, kLoop, 0.2), {{{0, 0}, {2, 64}, {10, 52}, {24, 46}}, 3},
                           2400);
  ins.Sample.Volume = 64;
  ins.VibratoSweep = 48;
  ins.VibratoDepth = 4;
  ins.VibratoRate = 11;
  return ins;
}

XmInstrument ElectricKeys() {
  std::vector<Partial> p = {{1, 1.0, 1.0, 1.0}, {2, 0.5, 0.35, 0.3}, {3, 0.3, 0.1, 0.15},
                            {7, 0.22, 0.0, 0.03}, {14, 0.1, 0.0, 0.015}};
  XmInstrument ins = Named("Keys", Additive("keys", p, 1, 0.5),
                           {{{0, 64}, {8, 48}, {50, 28}, {140, 10}, {260, 0}}, -1}, 2000);
  ins.Sample.Volume = 44;
  ins.Sample.Panning = 96;
  return ins;
}

XmInstrument Pluck() {
  std::vector<Partial> p;
  for (int k = 1; k <= 20; ++k) p.push_back({k, 1.0 / k, std::exp(-k / 3.0), 0.06});
  XmInstrument ins = Named("Pluck", Additive("pluck", p, 1, 0.3), {{{0, 64}, {4, 40}, {16, 16}, {40, 0}}, -1}, 3000);
  ins.Sample.Volume = 36;
  ins.Sample.Panning = 88;
  return ins;
}

XmInstrument RoundBass() {
  std::vector<Partial> p = {{1, 1.0, 1.0, 1.0}, {2, 0.35, 0.6, 0.1}, {3, 0.15, 0.3, 0.08}, {4, 0.06, 0.2, 0.05}};
  XmInstrument ins = Named("Round bass", Additive("roundbass", p, 1, 0.2), {{{0, 64}, {10, 54}, {40, 46}}, 2}, 3000);
  ins.Sample.Volume = 44;
  return ins;
}

XmInstrument SawBass() {
  std::vector<Partial> p;
  for (int k = 1; k <= 24; ++k) p.push_back({k, 1.0 / k, k == 1 ? 1.0 : 0.8 / k, 0.1});
  XmInstrument ins = Named("Saw bass", Additive("sawbass", p, 1, 0.25), {{{0, 64}, {8, 50}, {30, 42}}, 2}, 3500);
  ins.Sample.Volume = 40;
  return ins;
}

XmInstrument WarmPad() {
  constexpr int kLoop = 100;  // +-1 cycle per loop: about 17 cents of detune
  NoiseSource phases(101);
  std::vector<Partial> p;
  for (int detune : {-1, 0, 1}) AddSaw(p, kLoop, detune, 14, 3.5, 1.0, phases);
  XmInstrument ins = Named("Warm pad", Additive("warmpad", p, kLoop, 0.0), {{{0, 0}, {24, 50}, {48, 44}}, 2}, 1200);
  ins.Sample.Volume = 34;
  return ins;
}

XmInstrument StringPad() {
  constexpr int kLoop = 100;
  NoiseSource phases(103);
  std::vector<Partial> p;
  for (int detune : {-1, 0, 1}) AddSaw(p, kLoop, detune, 20, 6.0, 1.0, phases);
  XmInstrument ins = Named("Strings", Additive("strings", p, kLoop, 0.0), {{{0, 0}, {12, 52}, {40, 46}}, 2}, 1400);
  ins.Sample.Volume = 30;
  return ins;
}
