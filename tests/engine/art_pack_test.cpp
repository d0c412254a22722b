/*
 * Tests the game's art pack reader on packs written into a temporary program folder. A pack opens
 * with a directory of 8-byte entries, each a little-endian 32-bit offset and size, followed by the
 * picture bytes. The tests read one picture by index as bytes, as a texture keyed by a number in a
 * headless engine, and into an image blob. Damaged, missing or oversized entries must give nothing
 * and leave a blob as it was. Textures loaded under the same key are shared and counted.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/headless_engine.h"
#include "engine/program_folder.h"
#include "session/art_pack.h"
#include "support/temp_folder.h"

namespace {
// A pack of pictures "AAAA", "BB", "CCCCCC" behind its directory.
std::vector<uint8_t> Pack(std::vector<std::string> images) {
  // The directory fills the first 8 * n bytes, so the first picture starts right after it. For
  // "AAAA", "BB", "CCCCCC" the directory is 24 bytes and the entries are (24, 4), (28, 2) and (30,
  // 6).
  std::vector<uint8_t> out(8 * images.size());
  auto put = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  for (size_t k = 0; k < images.size(); ++k) {
    // Earlier pictures are already appended, so the current size is exactly where this picture's
    // bytes will begin.
    put(8 * k, static_cast<uint32_t>(out.size()));
    put(8 * k + 4, static_cast<uint32_t>(images[k].size()));
    out.insert(out.end(), images[k].begin(), images[k].end());
  }
  return out;
}

struct PackFixture : ::testing::Test {
  TTempFolder dir{false};
  TProgramFolder folder{dir.Path()};
  HeadlessEngine eng;
  // Files are written as "Test.dat", while some reads spell it "test.dat" and rely on the folder
  // ignoring case.
  void Write(const std::vector<uint8_t>& bytes) { folder.WriteFileAtomic("data\\Test.dat", bytes); }
};
}  // namespace

TEST_F(PackFixture, ReadsEachImageByIndex) {
  Write(Pack({"AAAA", "BB", "CCCCCC"}));
  EXPECT_EQ(ReadPackImage(folder, "data\\test.dat", 1), (std::vector<uint8_t>{'B', 'B'}));
  // Picture 2 is "CCCCCC", so the texture's size is 6, and it keeps the key passed in.
  int32_t t = LoadPackTexture(eng, folder, "data\\test.dat", 2, 1000005);
  ASSERT_NE(t, 0);
  EXPECT_EQ(eng.FindTexture(t)->Size, 6u);
  EXPECT_EQ(eng.FindTexture(t)->Key, 1000005);
  ImageBlob blob;
  // The blob load takes the blob and index before the pack name, unlike the other calls.
  LoadPackBlob(folder, blob, 0, "data\\test.dat");
  EXPECT_EQ(blob.Size(), 4u);
}

TEST_F(PackFixture, DamagedOrMissingPacksGiveNothing) {
  auto good = Pack({"AAAA", "BB"});
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    uint16_t index;
  } cases[] = {
      {"index past the directory and the file", good, 40},
      {"size running past the end", [&] { auto b = good; b[12] = 200; return b; }(), 1},
      {"offset past the end", [&] { auto b = good; b[8] = 250; return b; }(), 1},
      {"directory cut short", {good.begin(), good.begin() + 5}, 0},
  };
  // The good pack holds entries (16, 4) and (20, 2) and is 22 bytes long. b[12] is the low byte of
  // entry 1's size, making it 200, and b[8] is the low byte of its offset, making it 250; both
  // point past the end. Five bytes cannot hold one entry, and entry 40 would sit at byte 320.
  for (const auto& c : cases) {
    Write(c.bytes);
    EXPECT_EQ(LoadPackTexture(eng, folder, "data\\Test.dat", c.index, 1), 0) << c.name;
    // The blob starts with three bytes so the check can see whether a failed load touched it.
    ImageBlob blob{{1, 2, 3}};
    LoadPackBlob(folder, blob, c.index, "data\\Test.dat");
    EXPECT_EQ(blob.Size(), 3u) << c.name << ": the blob stays untouched";
  }
  EXPECT_EQ(LoadPackTexture(eng, folder, "data\\Nothing.dat", 0, 1), 0);
}

// A picture longer than any file of the game is damage: it is not read into
// memory, even when the file really is that long.
TEST_F(PackFixture, APictureBeyondTheBoundOnFilesIsNotRead) {
  // The bound is one past the largest file the folder will read whole.
  const uint32_t huge = static_cast<uint32_t>(TProgramFolder::MaxFileBytes) + 1;
  std::vector<uint8_t> directory = Pack({"A"});
  // Bytes 4 to 7 are the size of entry 0, which now claims huge bytes at offset 8.
  for (int i = 0; i < 4; ++i) directory[4 + i] = static_cast<uint8_t>(huge >> (8 * i));
  Write(directory);
  // The file is grown to exactly 8 + huge bytes, so the entry fits inside the file and only the
  // size bound can reject it.
  std::filesystem::resize_file(folder.Resolve("data\\Test.dat"), 8 + huge);
  EXPECT_FALSE(ReadPackImage(folder, "data\\Test.dat", 0).has_value());
}

TEST_F(PackFixture, SameKeySharesOneTextureDifferentKeysDoNot) {
  Write(Pack({"AAAA"}));
  int32_t a = LoadPackTexture(eng, folder, "data\\Test.dat", 0, 7);
  int32_t b = LoadPackTexture(eng, folder, "data\\Test.dat", 0, 7);
  int32_t c = LoadPackTexture(eng, folder, "data\\Test.dat", 0, 8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // Two loads under key 7 hold two references, so one destroy leaves the texture alive.
  eng.iTextureDestroy(a);
  EXPECT_NE(eng.FindTexture(b), nullptr) << "one reference is left";
  eng.iTextureDestroy(b);
  EXPECT_EQ(eng.FindTexture(b), nullptr);
}
