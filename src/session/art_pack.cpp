/*
 * Reads single pictures out of art packs through the program folder and turns them into textures,
 * in-memory blobs or sprites. ReadPackImage does the bounds-checked reading, and LoadPackTexture
 * and LoadPackBlob wrap it. CreateImageSprite builds a sprite from a plain picture file.
 */
#include "session/art_pack.h"

#include "engine/engine.h"
#include "engine/program_folder.h"

std::optional<std::vector<uint8_t>> ReadPackImage(const TProgramFolder& folder, std::string_view pack,
                                                  uint32_t index) {
  const auto file = folder.Open(pack);
  if (!file) return std::nullopt;
  const uint64_t fileSize = file->Size();
  // The product is computed in 64 bits, so no index can wrap the entry offset back inside the
  // file.
  const uint64_t entry = 8ULL * index;
  // A directory entry or a picture beyond the end of the file is damage, not
  // a picture: hand over nothing rather than garbage.
  if (entry + 8 > fileSize) return std::nullopt;
  const auto raw = file->ReadAt(entry, 8);
  if (!raw || raw->size() != 8) return std::nullopt;
  auto u32 = [&](int at) {
    // The fields are little-endian: bytes 10 00 00 00 read as 16.
    return static_cast<uint32_t>((*raw)[at]) | static_cast<uint32_t>((*raw)[at + 1]) << 8 |
           static_cast<uint32_t>((*raw)[at + 2]) << 16 | static_cast<uint32_t>((*raw)[at + 3]) << 24;
  };
  const uint64_t offset = u32(0), size = u32(4);
  // No picture of the game comes near the bound on a file.
  if (size == 0 || size > TProgramFolder::MaxFileBytes || offset + size > fileSize) return std::nullopt;
  auto bytes = file->ReadAt(offset, static_cast<size_t>(size));
  // A short read counts as a failure too.
  if (!bytes || bytes->size() != size) return std::nullopt;
  return bytes;
}

int32_t LoadPackTexture(Engine& engine, const TProgramFolder& folder, std::string_view pack,
                        uint16_t index, int32_t key) {
  auto bytes = ReadPackImage(folder, pack, index);
  if (!bytes) return 0;
  return engine.iTextureCreateFromMemory(bytes->data(), static_cast<uint32_t>(bytes->size()), key);
}

void LoadPackBlob(const TProgramFolder& folder, ImageBlob& blob, int32_t index, std::string_view pack) {
  // A negative index means no picture; the blob keeps its old contents.
  if (index < 0) return;
  auto bytes = ReadPackImage(folder, pack, static_cast<uint32_t>(index));
  if (bytes) blob.Data = std::move(*bytes);
}

int32_t CreateImageSprite(Engine& engine, std::string_view model, std::string_view picture, float scaleX,
                          float scaleY) {
  // The sprite is created with 0 as its second argument, and iSpriteTextureSwap attaches the
  // texture.
  int32_t sprite = engine.iSpriteCreate(model, 0);
  int32_t texture = engine.iTextureCreate(picture);
  engine.iSpriteTextureSwap(sprite, texture);
  engine.iSpriteScaleSet(sprite, Vec2f{scaleX, scaleY});
  return sprite;
}
