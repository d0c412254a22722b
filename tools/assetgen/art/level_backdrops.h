#pragma once
// The three level backgrounds: wide opaque panoramas that scroll behind the
// play.
#include <vector>

#include "output_files.h"

// GameBack.dat: 0 an alien sky with floating islands, 1 a desert planet
// surface under two suns, 2 a crystal valley under an aurora.
std::vector<Bytes> GameBackPack();
