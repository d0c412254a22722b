#pragma once
// Counts the calls of the global operator new in this benchmark program (the
// program replaces it), so a benchmark can report allocations per frame.
#include <cstdint>

uint64_t AllocationsSoFar();
