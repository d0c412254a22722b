#include <gtest/gtest.h>

#include <fstream>

#include "engine/program_folder.h"
#include "session/saved_session_records.h"
#include "shell/records.h"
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

// A packaged game: the player's own files go to the player's folder, however
// the game spells them; everything else stays with the program's data.
TEST(ProgramFolder, PlayerFilesLiveInThePlayersFolder) {
  TTempFolder program(false);
  TTempFolder player(false);
  fs::create_directories(program.Path() / "data");
  std::ofstream(program.Path() / "data" / "Background.dat") << "art";
  const TProgramFolder folder(program.Path(), player.Path());
  const struct {
    const char* name;
    bool players;
  } cases[] = {
      {SavedFileNames::Settings, true},   {SavedFileNames::Records, true},
      {SavedFileNames::Restart, true},    {SavedSessionFiles::Game, true},
      {SavedSessionFiles::Hero, true},    {SavedSessionFiles::Platforms, true},
      {SavedSessionFiles::Freaks, true},  {SavedSessionFiles::Enemies, true},
      {"DATA/Records.DAT", true},         {"data\\.\\\\settings.dat", true},
      {"data\\background.dat", false},    {"data\\sprite.x", false},
      {"data\\records.dat.bak", false},   {"records.dat", false},
      {"sound\\records.dat", false},      {"data\\sub\\records.dat", false},
  };
  for (const auto& c : cases) {
    const fs::path resolved = folder.Resolve(c.name);
    const fs::path& base = c.players ? player.Path() : program.Path();
    EXPECT_EQ(resolved.string().rfind(base.string() + "/", 0), 0u) << c.name << " -> " << resolved;
  }
  EXPECT_TRUE(folder.Exists("data\\BACKGROUND.dat"));

  // The player's folder is made on the first write; the program's is untouched.
  ASSERT_TRUE(folder.WriteFileAtomic(SavedFileNames::Records, {4, 5}));
  EXPECT_EQ(folder.ReadFile("data\\records.dat"), (std::vector<uint8_t>{4, 5}));
  EXPECT_TRUE(fs::is_regular_file(player.Path() / "data" / "records.dat"));
  EXPECT_FALSE(fs::exists(program.Path() / "data" / "records.dat"));
  EXPECT_TRUE(folder.Remove(SavedFileNames::Records));
  EXPECT_FALSE(fs::exists(player.Path() / "data" / "records.dat"));
}
