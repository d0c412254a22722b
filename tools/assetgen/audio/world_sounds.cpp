// Sounds of the field: creatures handed over, enemies eating and squashed,
// and the bonuses.
#include <cmath>
#include <numbers>

#include "audio/effect_sounds.h"
#include "audio/filters.h"
#include "audio/voices.h"

namespace {
// A struck bell: a few partials, the upper ones dying first.
Signal Bell(double hz, double seconds, double tau) {
  struct Partial {
    double Ratio, Level, Tau;
  };
  constexpr Partial kPartials[] = {{1.0, 1.0, 1.0}, {2.0, 0.45, 0.6}, {3.0, 0.22, 0.4}, {4.17, 0.18, 0.15}};
  Signal bell;
  for (const Partial& p : kPartials) {
    MixInto(bell, Tone(seconds, Wave::Sine, [&](double) { return hz * p.Ratio; },
                       [&](double t) { return p.Level * Strike(t, 0.002, tau * p.Tau); }),
            0);
  }
  return bell;
}

// One bite of a chomp: a dull thump and a crunch of shaped noise.
Signal Bite(uint32_t seed) {
  Signal bite = Tone(0.12, Wave::Sine, Glide(190, 90, 0.06), [](double t) { return Strike(t, 0.003, 0.035); });
  NoiseSource noise(seed);
  Signal crunch = Noise(0.12, noise, [&](double t) {
    return Strike(t, 0.004, 0.04) * (0.5 + 0.5 * std::fabs(std::sin(2 * std::numbers::pi * 45 * t)));
  });
  Bandpass band(700, 1.5, kEffectRate);
  for (float& v : crunch) v = band.Process(v);
  MixInto(bite, crunch, 0, 2.5f);
  return bite;
}

// One gulp: a rising bloop with a little wet noise.
Signal Gulp(uint32_t seed) {
  Signal gulp = Tone(0.14, Wave::Sine, Glide(170, 470, 0.09), [](double t) { return Strike(t, 0.008, 0.045); });
  NoiseSource noise(seed);
  Signal wet = Noise(0.08, noise, [](double t) { return 0.4 * Strike(t, 0.004, 0.02); });
  Bandpass band(1100, 3, kEffectRate);
  for (float& v : wet) v = band.Process(v);
  MixInto(gulp, wet, 0);
  return gulp;
}
}  // namespace

// A magical chime: a rising major arpeggio of bells with a shimmer on top.
Signal DemutationSound() {
  Signal chime;
  constexpr double kNotes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
  for (int i = 0; i < 4; ++i) {
    MixInto(chime, Bell(NoteHz(kNotes[i]), 1.0 - 0.07 * i, 0.35), SamplesIn(0.07 * i), i == 3 ? 0.9f : 0.7f);
  }
  MixInto(chime,
          Tone(1.0, Wave::Sine, [](double) { return NoteHz(103); },
               [](double t) {
                 return 0.12 * Strike(t, 0.25, 0.25) * (0.5 + 0.5 * std::sin(2 * std::numbers::pi * 12 * t));
               }),
          0);
  return chime;
}

// A chomp: two quick bites.
Signal EatingSound() {
  Signal chomp;
  MixInto(chomp, Bite(31), 0);
  MixInto(chomp, Bite(37), SamplesIn(0.16), 0.85f);
  chomp.resize(SamplesIn(0.34), 0.0f);
  return chomp;
}

// A squashed pop: a short falling pop and a wet squish sliding down.
Signal EnemyDieSound() {
  Signal pop = Tone(0.08, Wave::Sine, Glide(900, 160, 0.06), [](double t) { return Strike(t, 0.001, 0.03); });
  NoiseSource noise(41);
  Signal squish = Noise(0.3, noise, [](double t) { return Strike(t, 0.006, 0.07); });
  Bandpass band(2000, 4, kEffectRate);
  for (size_t i = 0; i < squish.size(); ++i) {
    band.Set(2000 * std::pow(0.15, static_cast<double>(i) / squish.size()), 4, kEffectRate);
    squish[i] = band.Process(squish[i]);
  }
  MixInto(pop, squish, SamplesIn(0.01), 3.0f);
  return pop;
}

// A coin: two bright notes a fourth apart, the second ringing out.
Signal MoneySound() {
  const auto note = [](double midi, double seconds, double tau) {
    Signal s = Tone(seconds, Wave::Square, [=](double) { return NoteHz(midi); },
                    [=](double t) { return 0.5 * Strike(t, 0.002, tau); });
    MixInto(s, Tone(seconds, Wave::Sine, [=](double) { return NoteHz(midi); },
                    [=](double t) { return 0.6 * Strike(t, 0.002, tau); }),
            0);
    return s;
  };
  Signal coin = note(83, 0.08, 0.5);  // B5
  MixInto(coin, note(88, 0.45, 0.14), SamplesIn(0.075));  // E6
  return coin;
}

// A gulp, three times.
Signal DrinkingSound() {
  Signal drink;
  MixInto(drink, Gulp(51), 0);
  MixInto(drink, Gulp(53), SamplesIn(0.2), 0.9f);
  MixInto(drink, Gulp(57), SamplesIn(0.4), 0.8f);
  return drink;
}

// A freezing shimmer: glassy high grains falling like frost over an icy breath.
Signal AllStopSound() {
  constexpr double kSeconds = 1.2;
  NoiseSource random(61);
  Signal frost;
  for (int i = 0; i < 36; ++i) {
    const double at = 0.9 * random.Unit() * random.Unit() + 0.01 * i;
    const double hz = 2200 + 3800 * (1.0 - at / 1.3) * random.Unit();
    const double tau = 0.05 + 0.1 * random.Unit();
    MixInto(frost, Tone(0.3, Wave::Sine, [=](double) { return hz; }, [=](double t) { return Strike(t, 0.002, tau); }),
            SamplesIn(at), 0.25f);
  }
  NoiseSource noise(67);
  Signal breath = Noise(kSeconds, noise, Segments({{0, 0}, {0.15, 0.5}, {0.6, 0.25}, {1.2, 0}}));
  Highpass icy(3500, kEffectRate);
  for (float& v : breath) v = icy.Process(v);
  MixInto(frost, breath, 0);
  MixInto(frost,
          Tone(kSeconds, Wave::Sine, Glide(NoteHz(100), NoteHz(88), 1.0), Segments({{0, 0}, {0.05, 0.2}, {1.2, 0}})),
          0);
  frost.resize(SamplesIn(kSeconds), 0.0f);
  return frost;
}
