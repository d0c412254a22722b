#pragma once
// The level's objects made from their kind numbers, and the rule that puts the
// demutator stations on the platforms. Level building and the saved game share
// both, so a restored level gets its stations back exactly where they stood.
#include <array>
#include <cstdint>
#include <memory>

class TGame;
class TFreak;
class TDemutator;
class TEnemy;
class TBonus;

// Each returns nullptr for a kind it does not know.
std::unique_ptr<TFreak> MakeFreak(TGame& game, int32_t kind);          // 1 hedgehog .. 4 snail
std::unique_ptr<TDemutator> MakeDemutator(TGame& game, int32_t kind);  // 1 hedgehog .. 4 snail
std::unique_ptr<TEnemy> MakeEnemy(TGame& game, int32_t kind);          // 1..4: TEnemy1..TEnemy4
// The bonus of a draw in 0..16, with the odds level building gives each class.
std::unique_ptr<TBonus> MakeBonus(TGame& game, int32_t draw);

// The platform index of the station of each of the eight station slots
// ([1..8]; 0 when that slot found no platform).
using TStationPlatforms = std::array<int32_t, 9>;

// Puts up to eight stations, kinds 1, 2, 3, 4, 1, 2, 3, 4, on the still
// platforms from the last one down to platform 1, appending them to the
// game's Demutators.
TStationPlatforms PlaceDemutators(TGame& game);
