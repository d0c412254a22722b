/*
 * Turns kind numbers into the level's object classes and puts demutator stations on platforms.
 * Each factory maps a small integer to a concrete subclass built with the game, so callers keep it
 * as a base-class pointer. PlaceDemutators walks the game's platform list from its end. It appends
 * each station to the game's Demutators and reports which platform each slot landed on.
 */
#include "session/level_objects.h"

#include "session/game.h"
#include "world/bonus.h"
#include "world/demutator.h"
#include "world/enemy.h"
#include "world/freak.h"
#include "world/platform.h"

std::unique_ptr<TFreak> MakeFreak(TGame& game, int32_t kind) {
  switch (kind) {
    case 1:
      return std::make_unique<THedgehog>(game);
    case 2:
      return std::make_unique<TCaterpillar>(game);
    case 3:
      return std::make_unique<TFish>(game);
    case 4:
      return std::make_unique<TSnail>(game);
    default:
      return nullptr;
  }
}

std::unique_ptr<TDemutator> MakeDemutator(TGame& game, int32_t kind) {
  switch (kind) {
    case 1:
      return std::make_unique<THedgehogDemutator>(game);
    case 2:
      return std::make_unique<TCaterpillarDemutator>(game);
    case 3:
      return std::make_unique<TFishDemutator>(game);
    case 4:
      return std::make_unique<TSnailDemutator>(game);
    default:
      return nullptr;
  }
}

std::unique_ptr<TEnemy> MakeEnemy(TGame& game, int32_t kind) {
  switch (kind) {
    case 1:
      return std::make_unique<TEnemy1>(game);
    case 2:
      return std::make_unique<TEnemy2>(game);
    case 3:
      return std::make_unique<TEnemy3>(game);
    case 4:
      return std::make_unique<TEnemy4>(game);
    default:
      return nullptr;
  }
}

// Several draws share a class, so a uniform draw in 0..16 weights them: draws 6, 7 and 8 all give
// TCrystal1, three chances in seventeen, while TLifePlus and TClock get one each.
std::unique_ptr<TBonus> MakeBonus(TGame& game, int32_t draw) {
  switch (draw) {
    case 0:
      return std::make_unique<TScore100Plus>(game);
    case 1:
      return std::make_unique<TScore50Plus>(game);
    case 2:
    case 3:
      return std::make_unique<TScore10Plus>(game);
    case 4:
    case 5:
      return std::make_unique<TScore10Minus>(game);
    case 6:
    case 7:
    case 8:
      return std::make_unique<TCrystal1>(game);
    case 9:
    case 10:
      return std::make_unique<TCrystal2>(game);
    case 11:
    case 12:
      return std::make_unique<TCrystal3>(game);
    case 13:
    case 14:
      return std::make_unique<TSnow>(game);
    case 15:
      return std::make_unique<TLifePlus>(game);
    case 16:
      return std::make_unique<TClock>(game);
    default:
      return nullptr;
  }
}

TStationPlatforms PlaceDemutators(TGame& game) {
  constexpr int32_t Slots = 8;
  // Value-initialised, so a slot no platform reached keeps 0, which can never be a station's
  // platform because the loop stops at platform 1.
  TStationPlatforms stations{};
  int32_t slot = 1;
  // Platform 0 is where the hero starts: it never holds a station.
  for (int32_t i = static_cast<int32_t>(game.Platforms.size()) - 1; i >= 1 && slot <= Slots; --i) {
    const TPlatform& platform = *game.Platforms[static_cast<size_t>(i)];
    if (platform.Moving) continue;  // skipped without using up a kind
    // Slot 1 gives kind 1 and slot 5 kind 1 again, so eight still platforms give each kind two
    // stations.
    const int32_t kind = (slot - 1) % 4 + 1;
    auto& station = game.Demutators.emplace_back(MakeDemutator(game, kind));
    station->Init();
    station->X = platform.X;
    // The caterpillar's station is taller and stands a unit higher.
    station->Y = platform.Y + (kind == 2 ? 3.8L : 2.8L);
    station->PlaceSprite();
    station->PlatformIndex = i;
    stations[static_cast<size_t>(slot)] = i;
    ++slot;
  }
  return stations;
}
