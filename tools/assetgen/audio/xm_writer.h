#pragma once
// Serializes a module into the XM file format (version 1.04, linear
// frequencies, delta-coded 16-bit samples).
#include <cstdint>
#include <vector>

#include "audio/xm_module.h"

// Throws std::invalid_argument when the module breaks a limit of the format.
std::vector<uint8_t> EncodeXm(const XmModule& module);
