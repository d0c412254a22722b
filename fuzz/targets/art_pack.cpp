// An art pack: a directory of (offset, size) pairs, then the pictures. Every
// picture handed over must be exactly the bytes its entry names.
#include <algorithm>

#include "harness/fuzz_check.h"
#include "harness/scratch_folder.h"
#include "engine/program_folder.h"
#include "session/art_pack.h"
#include "targets/fuzz_targets.h"

namespace {
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
}  // namespace

void FuzzArtPack(const uint8_t* data, size_t size) {
  static const TScratchFolder folder;
  folder.Write("data/Pack.dat", data, size);
  const TProgramFolder program(folder.Path());
  // The game asks for images 0..20 of its packs; a few past the directory too.
  for (uint32_t index = 0; index < 24; ++index) {
    const auto image = ReadPackImage(program, "data\\pack.DAT", index);
    if (!image) continue;
    FUZZ_CHECK(8ULL * index + 8 <= size);
    const uint64_t offset = Le32(data + 8 * index), length = Le32(data + 8 * index + 4);
    FUZZ_CHECK(length > 0 && offset + length <= size && image->size() == length);
    FUZZ_CHECK(std::equal(image->begin(), image->end(), data + offset));
  }
  ImageBlob blob;
  LoadPackBlob(program, blob, -1, "data\\Pack.dat");
  FUZZ_CHECK(blob.Data.empty());
}
