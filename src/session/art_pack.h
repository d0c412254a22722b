#pragma once
// Art packs: several picture files behind a directory of (u32 offset, u32 size)
// pairs at 8*k for image k. The number of images is not stored: every reader
// knows which index holds which picture.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class Engine;
class TProgramFolder;

// One picture of a pack kept in memory; objects make their own textures from it.
struct ImageBlob {
  std::vector<uint8_t> Data;
  uint32_t Size() const { return static_cast<uint32_t>(Data.size()); }
};

// The bytes of image `index`, or nullopt when the pack cannot be read or its
// directory entry or picture lies beyond the end of the file.
std::optional<std::vector<uint8_t>> ReadPackImage(const TProgramFolder& folder, std::string_view pack,
                                                  uint32_t index);

// The texture made from image `index` with the given key, or 0.
int32_t LoadPackTexture(Engine& engine, const TProgramFolder& folder, std::string_view pack,
                        uint16_t index, int32_t key);

// Fills the blob with image `index`; leaves it untouched when it cannot be read.
void LoadPackBlob(const TProgramFolder& folder, ImageBlob& blob, int32_t index, std::string_view pack);

// A sprite of the model wearing the picture, at the given scale (hidden).
int32_t CreateImageSprite(Engine& engine, std::string_view model, std::string_view picture, float scaleX,
                          float scaleY);
