#pragma once
// Level 1 with the most objects on it: the seed is found by building level 1
// for each seed in turn through the game's own level building and counting
// what it made. Creatures and enemies count first (they move, animate and
// meet each other every frame), then enemies alone (they patrol and look for
// creatures to eat), then everything else.
#include <cstdint>

class TTestGame;

struct TLevelContents {
  uint32_t Seed = 0;
  int32_t Platforms = 0, Creatures = 0, Stations = 0, Enemies = 0, Bonuses = 0;
  int32_t Total() const { return Platforms + Creatures + Stations + Enemies + Bonuses; }
  bool DenserThan(const TLevelContents& other) const {
    const int32_t movers = Creatures + Enemies, otherMovers = other.Creatures + other.Enemies;
    if (movers != otherMovers) return movers > otherMovers;
    if (Enemies != other.Enemies) return Enemies > other.Enemies;
    return Total() > other.Total();
  }
};

// Starts a new game from the main menu, picks the densest level 1 among
// seeds 1..seeds and leaves the game in play on it, the UFO intro over.
// Empty (Seed 0) when the game could not be brought into play.
TLevelContents StartDenseLevel(TTestGame& game, uint32_t seeds);
