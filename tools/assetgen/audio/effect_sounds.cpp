/*
 * Builds every sound effect and passes each one through the same finishing step: a 3 ms fade at
 * both ends, then loudness normalisation to a target RMS under a peak limit. Each finished sound
 * is paired with the file name the game loads.
 */
#include "audio/effect_sounds.h"

#include <utility>

namespace {
// About -18 dBFS RMS, peaks at least 1 dB under full scale.
constexpr double kTargetRms = 0.125;
constexpr double kPeakLimit = 0.89;
constexpr double kEdgeFadeSeconds = 0.003;

EffectSound Finished(std::string fileName, Signal samples) {
  FadeEdges(samples, kEdgeFadeSeconds, kEdgeFadeSeconds);
  // Normalising after the fades means the gain is computed on the sound as it will finally play,
  // edges included.
  NormalizeLoudness(samples, kTargetRms, kPeakLimit);
  return {std::move(fileName), std::move(samples)};
}
}  // namespace

std::vector<EffectSound> MakeEffectSounds() {
  std::vector<EffectSound> sounds;
  // File names keep the game's exact spelling and case (mainmenuchg.WAV, UFO.wav) because they
  // become file names under sound/.
  sounds.push_back(Finished("mainmenuchg.WAV", MenuTickSound()));
  sounds.push_back(Finished("step.wav", StepSound()));
  sounds.push_back(Finished("hero_jump.wav", JumpSound()));
  sounds.push_back(Finished("shout.wav", ShoutSound()));
  sounds.push_back(Finished("die.wav", DieSound()));
  sounds.push_back(Finished("demutation.wav", DemutationSound()));
  sounds.push_back(Finished("eating.wav", EatingSound()));
  sounds.push_back(Finished("enemy_die.wav", EnemyDieSound()));
  sounds.push_back(Finished("money.wav", MoneySound()));
  sounds.push_back(Finished("drinking.wav", DrinkingSound()));
  sounds.push_back(Finished("allstop.wav", AllStopSound()));
  sounds.push_back(Finished("level_complete.wav", LevelCompleteSound()));
  sounds.push_back(Finished("game_over.wav", GameOverSound()));
  sounds.push_back(Finished("UFO.wav", UfoSound()));
  sounds.push_back(Finished("out_time.wav", OutOfTimeSound()));
  return sounds;
}
