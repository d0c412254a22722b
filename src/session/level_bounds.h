#pragma once
// The shape of every level the builder can make, and from it the most objects
// a level can hold. Level building draws within these; the saved game refuses
// a file that holds more, since no level could have written it.
#include <cstddef>

#include "engine/binary_record.h"

namespace LevelBounds {
inline constexpr size_t StartPlatforms = 3;
// Columns of random platforms stand this far apart across the level's width.
inline constexpr extended ColumnPitch = 12;
inline constexpr extended NarrowWidth = 20;
inline constexpr extended WideWidth = 40;
// A column climbs from one of two starting heights in steps of at least
// MinRise until a platform would stand above TopY.
inline constexpr extended LowColumnStart = -18;
inline constexpr extended HighColumnStart = -14;
inline constexpr extended MinRise = 7;
inline constexpr extended TopY = 9;

constexpr size_t Columns(extended width) {
  size_t columns = 0;
  for (extended x = 0; x < width; x += ColumnPitch) ++columns;
  return columns;
}
constexpr size_t MostPlatformsInColumn(extended start) {
  size_t most = 0;
  for (extended y = start + MinRise; y <= TopY; y += MinRise) ++most;
  return most;
}
constexpr size_t MostPlatformsInColumn() {
  const size_t low = MostPlatformsInColumn(LowColumnStart), high = MostPlatformsInColumn(HighColumnStart);
  return low > high ? low : high;
}

inline constexpr size_t MaxPlatforms = StartPlatforms + Columns(WideWidth) * MostPlatformsInColumn();
// One creature or one enemy on each random platform.
inline constexpr size_t MaxFreaks = MaxPlatforms - StartPlatforms;
inline constexpr size_t MaxEnemies = MaxPlatforms - StartPlatforms;
}  // namespace LevelBounds
