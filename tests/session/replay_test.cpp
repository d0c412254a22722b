// Recorded games replayed on the headless engine and compared, level by level,
// with their expected dumps. KELVARO_UPDATE_REPLAYS=1 rewrites the expected
// files after an intended change in behaviour (review the diff).
#include "replay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Built from the source directory the build passes in, so the replays and expected dumps are read
// and rewritten in the source tree, not in the build folder.
const fs::path ReplayFolder = fs::path(KELVARO_SOURCE_DIR) / "tests" / "session" / "replays";

// Reads in binary so the dump compares byte for byte; a file that cannot be opened reads as an
// empty string.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class RecordedGame : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordedGame, PlaysAsRecorded) {
  const fs::path replayFile = ReplayFolder / (GetParam() + ".replay");
  const fs::path expectedFile = ReplayFolder / (GetParam() + ".expected");
  std::string error;
  const auto replay = TReplay::Parse(ReadText(replayFile), error);
  ASSERT_TRUE(replay) << replayFile << ": " << error;
  const std::string dump = PlayReplay(*replay);
  // Any value, even an empty one, turns on rewriting; the test then skips rather than compare the
  // dump with the file it has just written.
  if (std::getenv("KELVARO_UPDATE_REPLAYS")) {
    std::ofstream(expectedFile, std::ios::binary) << dump;
    GTEST_SKIP() << "rewrote " << expectedFile;
  }
  ASSERT_TRUE(fs::exists(expectedFile)) << "no expected dump; run with KELVARO_UPDATE_REPLAYS=1";
  EXPECT_EQ(dump, ReadText(expectedFile)) << "replay " << GetParam();
}

// The parameter doubles as the test's name, so each replay name must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(Replays, RecordedGame,
                         ::testing::Values("idle_until_time_runs_out", "walk_off_the_edge", "rescue", "stomp_and_fall"),
                         [](const auto& info) { return info.param; });

TEST(ReplayText, RejectsWhatIsNotAReplay) {
  std::string error;
  EXPECT_TRUE(TReplay::Parse("seed 4\n# wait\n10\n5 RIGHT UP 57\n", error));
  // An unknown key name, a negative seed, a seed after a span, frames that are not a number, and
  // 999 as a key.
  for (const char* bad : {"10 JUMP\n", "seed -1\n", "5 LEFT\nseed 3\n", "ten\n", "3 999\n"}) {
    EXPECT_FALSE(TReplay::Parse(bad, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
