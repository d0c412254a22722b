#include <gtest/gtest.h>

#include <fstream>

#include "engine/program_folder.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

TEST(ProgramFolder, ResolvesWindowsNamesIgnoringCase) {
  TTempFolder dir(false);
  fs::create_directories(dir.Path() / "data" / "_font");
  std::ofstream(dir.Path() / "data" / "Sandclock.dat") << "x";
  std::ofstream(dir.Path() / "data" / "_font" / "a_SignboardTitul.wid") << "y";
  TProgramFolder folder(dir.Path());
  EXPECT_EQ(folder.Resolve("Data\\Sandclock.dat"), dir.Path() / "data" / "Sandclock.dat");
  EXPECT_EQ(folder.Resolve("DATA\\_FONT\\A_SIGNBOARDTITUL.WID"),
            dir.Path() / "data" / "_font" / "a_SignboardTitul.wid");
  EXPECT_TRUE(folder.Exists("data\\sandclock.DAT"));
  // Names that do not exist yet keep their spelling (files about to be made).
  EXPECT_EQ(folder.Resolve("data\\New\\boss.dat"), dir.Path() / "data" / "New" / "boss.dat");
  EXPECT_FALSE(folder.Exists("data\\missing.dat"));
}

TEST(ProgramFolder, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  TTempFolder dir(false);
  TProgramFolder folder(dir.Path());
  ASSERT_TRUE(folder.WriteFileAtomic("data\\records.dat", {1, 2, 3}));
  ASSERT_TRUE(folder.WriteFileAtomic("data\\records.dat", {9, 8}));
  EXPECT_EQ(folder.ReadFile("data\\records.dat"), (std::vector<uint8_t>{9, 8}));
  for (const auto& entry : fs::directory_iterator(dir.Path() / "data"))
    EXPECT_EQ(entry.path().extension(), ".dat") << entry.path();
  EXPECT_FALSE(folder.ReadFile("data\\missing.dat").has_value());
}

TEST(ProgramFolder, FailedWriteKeepsTheOldFile) {
  TTempFolder dir(false);
  TProgramFolder folder(dir.Path());
  ASSERT_TRUE(folder.WriteFileAtomic("data\\settings.dat", {7}));
  // A directory where the temporary file would go makes the write fail.
  fs::create_directories(dir.Path() / "data" / "settings.dat.tmp");
  EXPECT_FALSE(folder.WriteFileAtomic("data\\settings.dat", {1, 1, 1}));
  EXPECT_EQ(folder.ReadFile("data\\settings.dat"), (std::vector<uint8_t>{7}));
}
