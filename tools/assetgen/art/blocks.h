#pragma once
// Platform blocks: square pictures that tile side by side into a ledge.
#include <vector>

#include "output_files.h"

// Blocks.dat: 0 mossy rock, 1 metal panel, 2 ice, 3 the start platforms'
// landing pad.
std::vector<Bytes> BlocksPack();
