#pragma once
// The game's sound effects. Each maker returns the raw sound; MakeEffectSounds
// finishes them all alike (even loudness, no clipping, click-free edges).
#include <string>
#include <vector>

#include "audio/signal.h"

struct EffectSound {
  std::string FileName;  // as the game names it, under sound/
  Signal Samples;
};

std::vector<EffectSound> MakeEffectSounds();

// Menus and level events.
Signal MenuTickSound();
Signal LevelCompleteSound();
Signal GameOverSound();
Signal UfoSound();
Signal OutOfTimeSound();

// The hero.
Signal StepSound();
Signal JumpSound();
Signal ShoutSound();
Signal DieSound();

// Creatures, enemies and bonuses.
Signal DemutationSound();
Signal EatingSound();
Signal EnemyDieSound();
Signal MoneySound();
Signal DrinkingSound();
Signal AllStopSound();
