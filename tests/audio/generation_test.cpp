// The generator writes the same bytes every time: the sounds and songs the
// build made match a fresh run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {
std::vector<char> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AudioGeneration, IsDeterministic) {
  TTempFolder temp(false);
  const fs::path& fresh = temp.Path();
  GenerateAudio(fresh);
  const fs::path built = fs::path(KELVARO_DATA_DIR) / "sound";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(fresh / "sound")) {
    ++files;
    const fs::path name = entry.path().filename();
    EXPECT_TRUE(ReadAll(entry.path()) == ReadAll(built / name)) << name << " differs between runs";
  }
  EXPECT_EQ(files, 17);  // fifteen effects and two songs
}
}  // namespace
