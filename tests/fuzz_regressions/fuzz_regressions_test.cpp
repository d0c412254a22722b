// Every input a fuzzer once broke a reader with, fed through the same target
// code again: it must now pass the target's checks, with no sanitizer report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "hex_case.h"
#include "targets/fuzz_targets.h"

namespace fs = std::filesystem;

namespace {

const TFuzzTarget* FindTarget(const std::string& name) {
  for (const TFuzzTarget& target : kFuzzTargets)
    if (target.Name == name) return &target;
  return nullptr;
}

// Each input runs in a child process: a broken property aborts that child
// only, and the failure names the input and shows what broke.
TEST(FuzzRegressions, StoredInputsPassTheirTargets) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  int replayed = 0;
  for (const auto& folder : fs::directory_iterator(KELVARO_FUZZ_CASES)) {
    const TFuzzTarget* target = FindTarget(folder.path().filename().string());
    ASSERT_NE(target, nullptr) << "no fuzz target named " << folder.path().filename();
    for (const auto& file : fs::directory_iterator(folder.path())) {
      const auto input = ReadHexCase(file.path());
      ASSERT_TRUE(input.has_value()) << file.path() << " is not a hex case";
      EXPECT_EXIT(
          {
            target->Run(input->data(), input->size());
            std::exit(0);
          },
          ::testing::ExitedWithCode(0), "")
          << file.path();
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 0);
}

TEST(FuzzRegressions, HexCasesReadPairsAndComments) {
  EXPECT_EQ(ParseHexCase("# a comment 0x12\n0a FF\n\t01 # trailing\n"), (std::vector<uint8_t>{0x0A, 0xFF, 0x01}));
  EXPECT_FALSE(ParseHexCase("0a f").has_value());
  EXPECT_FALSE(ParseHexCase("0x12").has_value());
}

}  // namespace
