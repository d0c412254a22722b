// Sounds of the menus and of a level's events: the menu tick, the fanfare,
// the game-over tune, the saucer's descent and the time alarm.
#include <cmath>
#include <numbers>

#include "audio/effect_sounds.h"
#include "audio/filters.h"
#include "audio/voices.h"

namespace {
// A brass-like note: a saw whose brightness follows its loudness.
Signal Brass(double midi, double seconds, double vibrato, double release) {
  const double hz = NoteHz(midi);
  const Curve level = [=](double t) {
    const double attack = std::min(t / 0.03, 1.0);
    const double tail = t > seconds - release ? std::max(0.0, (seconds - t) / release) : 1.0;
    return attack * tail * (0.8 + 0.2 * std::exp(-t / 0.1));
  };
  const Curve pitch = [=](double t) {
    const double depth = vibrato * std::min(t / 0.3, 1.0);
    return hz * (1.0 + depth * std::sin(2 * std::numbers::pi * 5.5 * t));
  };
  Signal note = Tone(seconds, Wave::Saw, pitch, level);
  Lowpass tone(hz * 3, kEffectRate);
  for (size_t i = 0; i < note.size(); ++i) {
    tone.SetCutoff(hz * (1.5 + 5.0 * level(static_cast<double>(i) / kEffectRate)), kEffectRate);
    note[i] = tone.Process(note[i]);
  }
  return note;
}

// A short beep of the alarm.
Signal Beep(double hz, double seconds) {
  Signal beep = Tone(seconds, Wave::Square, [=](double) { return hz; },
                     Segments({{0, 0}, {0.004, 0.6}, {seconds - 0.01, 0.5}, {seconds, 0}}));
  Lowpass soften(4000, kEffectRate);
  for (float& v : beep) v = soften.Process(v);
  return beep;
}

// A clock's tick: a very short knock of high band noise.
Signal Tick(uint32_t seed, double hz) {
  NoiseSource noise(seed);
  Signal tick = Noise(0.03, noise, [](double t) { return Strike(t, 0.0005, 0.004); });
  Bandpass band(hz, 5, kEffectRate);
  for (float& v : tick) v = band.Process(v);
  return tick;
}
}  // namespace

// A light, short tick for moving between menu items.
Signal MenuTickSound() {
  Signal tick = Tone(0.06, Wave::Sine, Glide(1900, 1650, 0.03), [](double t) { return Strike(t, 0.001, 0.012); });
  MixInto(tick, Tone(0.06, Wave::Sine, [](double) { return 2850.0; },
                     [](double t) { return 0.35 * Strike(t, 0.001, 0.007); }),
          0);
  return tick;
}

// A short fanfare: a rising triplet into a held major chord.
Signal LevelCompleteSound() {
  Signal fanfare;
  constexpr double kBeat = 0.1;
  MixInto(fanfare, Brass(67, kBeat, 0, 0.02), 0);                      // G4
  MixInto(fanfare, Brass(72, kBeat, 0, 0.02), SamplesIn(kBeat));       // C5
  MixInto(fanfare, Brass(76, kBeat, 0, 0.02), SamplesIn(2 * kBeat));   // E5
  MixInto(fanfare, Brass(79, 0.18, 0, 0.04), SamplesIn(3 * kBeat));    // G5
  for (double midi : {72.0, 76.0, 79.0, 84.0})                          // C major
    MixInto(fanfare, Brass(midi, 0.95, 0.006, 0.35), SamplesIn(3 * kBeat + 0.2), midi == 84 ? 0.8f : 0.5f);
  return fanfare;
}

// "Wah, wah, wah, waaah": three falling semitones and a long sagging note.
Signal GameOverSound() {
  Signal sad;
  constexpr double kStep = 0.42;
  constexpr double kNotes[] = {64, 63, 62};  // E4 D#4 D4
  for (int i = 0; i < 3; ++i) MixInto(sad, Brass(kNotes[i], kStep - 0.04, 0.004, 0.12), SamplesIn(kStep * i));
  MixInto(sad, Brass(61, 1.1, 0.02, 0.6), SamplesIn(kStep * 3));  // C#4, wavering
  return sad;
}

// The saucer's hum for its two-second descent: two slightly detuned low saws
// warbling together, drifting down as it lands, with a thin whine above.
Signal UfoSound() {
  constexpr double kSeconds = 2.1;
  const Curve level = Segments({{0, 0}, {0.15, 1}, {1.75, 1}, {kSeconds, 0}});
  const auto warble = [](double base, double rate) {
    return [=](double t) {
      return base * std::pow(0.75, t / kSeconds) * (1.0 + 0.07 * std::sin(2 * std::numbers::pi * rate * t));
    };
  };
  Signal hum = Tone(kSeconds, Wave::Saw, warble(110, 4.0), level);
  MixInto(hum, Tone(kSeconds, Wave::Saw, warble(110.8, 4.0), level), 0);
  Lowpass body(900, kEffectRate);
  for (float& v : hum) v = body.Process(v);
  MixInto(hum, Tone(kSeconds, Wave::Sine, warble(1320, 4.0), [&](double t) { return 0.12 * level(t); }), 0);
  return hum;
}

// A ticking alarm: a clock ticking under three double beeps.
Signal OutOfTimeSound() {
  Signal alarm;
  for (int i = 0; i < 12; ++i)
    MixInto(alarm, Tick(71 + i, i % 2 == 0 ? 3200 : 2400), SamplesIn(0.125 * i), 0.9f);
  for (int i = 0; i < 3; ++i) {
    MixInto(alarm, Beep(1480, 0.08), SamplesIn(0.5 * i), 0.45f);
    MixInto(alarm, Beep(1480, 0.08), SamplesIn(0.5 * i + 0.14), 0.45f);
  }
  alarm.resize(SamplesIn(1.45), 0.0f);
  return alarm;
}
