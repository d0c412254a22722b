#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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

// Anything but a regular file counts as missing, and none of them makes a
// reader wait: a FIFO with no writer would block a plain open for ever.
TEST(ProgramFolder, OnlyRegularFilesOpenAndNoneMakesTheReaderWait) {
  TTempFolder dir(false);
  const fs::path data = dir.Path() / "data";
  fs::create_directories(data / "folder.dat");
  ASSERT_EQ(mkfifo((data / "fifo.dat").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", data / "device.dat");
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (data / "socket.dat").string();
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  TProgramFolder folder(dir.Path());
  for (const char* name : {"data\\fifo.dat", "data\\device.dat", "data\\folder.dat", "data\\socket.dat"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(folder.Open(name).has_value());
    EXPECT_FALSE(folder.ReadFile(name).has_value());
    EXPECT_FALSE(folder.ReadPrefix(name, 20).has_value());
  }
  close(sock);
}

TEST(ProgramFolder, ReadsStopAtTheirBound) {
  TTempFolder dir(false);
  TProgramFolder folder(dir.Path());
  ASSERT_TRUE(folder.WriteFileAtomic("data\\list.dat", std::vector<uint8_t>(64, 7)));
  EXPECT_EQ(folder.ReadFile("data\\list.dat", 64), std::vector<uint8_t>(64, 7));
  EXPECT_FALSE(folder.ReadFile("data\\list.dat", 63).has_value());
  // A record takes what it needs of a longer file, and a short file gives
  // what it has.
  EXPECT_EQ(folder.ReadPrefix("data\\list.dat", 20), std::vector<uint8_t>(20, 7));
  EXPECT_EQ(folder.ReadPrefix("data\\list.dat", 100), std::vector<uint8_t>(64, 7));
  // Beyond the bound on any file of the game: not read at all.
  const fs::path huge = dir.Path() / "data" / "huge.dat";
  std::ofstream(huge) << "x";
  fs::resize_file(huge, TProgramFolder::MaxFileBytes + 1);
  EXPECT_FALSE(folder.ReadFile("data\\huge.dat").has_value());
  EXPECT_EQ(folder.ReadPrefix("data\\huge.dat", 1), std::vector<uint8_t>{'x'});
}

TEST(ProgramFolder, AWrittenFileGetsTheUsualPermissions) {
  TTempFolder dir(false);
  TProgramFolder folder(dir.Path());
  const mode_t old = umask(022);
  const bool written = folder.WriteFileAtomic("data\\settings.dat", {1});
  umask(old);
  ASSERT_TRUE(written);
  EXPECT_EQ(fs::status(dir.Path() / "data" / "settings.dat").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}
