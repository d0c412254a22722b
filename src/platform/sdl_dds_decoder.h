#pragma once
// Reads uncompressed 32-bit DDS pictures (the particle sprite): a 128-byte
// header whose pixel format gives the bit masks of red, green, blue and, when
// flagged, alpha. Compressed (FourCC) and other depths are not ours.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/sdl_rgba_image.h"

// True when the bytes start with the DDS magic.
bool LooksLikeDds(const uint8_t* data, size_t size);

// The picture, or nullopt for anything that is not a whole uncompressed
// 32-bit DDS file of a sensible size.
std::optional<RgbaImage> DecodeDds(const uint8_t* data, size_t size);
