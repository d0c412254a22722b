// The player's files as damage or malice may leave them: FIFOs and folders in
// a file's place, files far too long, right-sized garbage, temporaries of a
// save that was killed. Each start reaches its defined outcome, and the whole
// table runs in bounded memory (the peak of this process, which runs only
// this test).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/cp866.h"
#include "session/game.h"
#include "shell/game_states.h"
#include "shell/records.h"
#include "support/test_game.h"

namespace fs = std::filesystem;
namespace GS = GameStates;

namespace {

using Bytes = std::vector<uint8_t>;

long PeakRssMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// Replaces whatever stands at the name (a link into the build's data, too).
fs::path Fresh(const fs::path& file) {
  std::error_code ec;
  fs::remove_all(file, ec);
  fs::create_directories(file.parent_path());
  return file;
}
void WriteBytes(const fs::path& file, const Bytes& bytes) {
  std::ofstream(Fresh(file), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
void MakeFifo(const fs::path& file) { ASSERT_EQ(mkfifo(Fresh(file).c_str(), 0600), 0) << file; }
// A file of `size` bytes that starts with `head` and takes no disk space.
void MakeSparse(const fs::path& file, const Bytes& head, uintmax_t size) {
  WriteBytes(file, head);
  fs::resize_file(file, size);
}
Bytes RandomBytes(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  Bytes bytes(n);
  for (auto& b : bytes) b = static_cast<uint8_t>(rng());
  return bytes;
}

TRecordTable CustomTable() {
  TRecordTable table = TRecordTable::Defaults();
  table.Entries[0] = {TShortText::From(Cp866("ЙЦУКЕНГШЩЗ")), 0, 52000};
  table.Entries[9] = {TShortText::From(""), 0, 0};
  return table;
}
// The custom table with one entry changed by `change`.
Bytes TableWith(const std::function<void(TRecordTable&)>& change) {
  TRecordTable table = CustomTable();
  change(table);
  return table.Encode();
}
Bytes SettingsWith(const std::function<void(Bytes&)>& change) {
  TSettings settings;
  settings.Music = 0;
  Bytes bytes = settings.Encode();
  change(bytes);
  return bytes;
}

struct Expected {
  TSettings Settings;
  TRecordTable Records;
};
TSettings MusicOff() {
  TSettings s;
  s.Music = 0;
  return s;
}

struct Case {
  const char* What;
  std::function<void(const fs::path& data)> Prepare;
  Expected Outcome;
  std::function<void(TTestGame&)> Check = [](TTestGame&) {};
};

}  // namespace

TEST(HostileFiles, EachStartReachesItsDefinedOutcomeInBoundedMemory) {
  // Sparse: they take no disk space, and reading one whole would take 2 GiB.
  constexpr uintmax_t kTwoGiB = uintmax_t{2} << 30;
  const Expected defaults{TSettings{}, TRecordTable::Defaults()};
  const Case cases[] = {
      {"settings and records as the game writes them",
       [](const fs::path& data) {
         WriteBytes(data / "settings.dat", MusicOff().Encode());
         WriteBytes(data / "records.dat", CustomTable().Encode());
       },
       {MusicOff(), CustomTable()}},
      // A record is read for its own bytes however long the file.
      {"a 2 GiB settings.dat", [&](const fs::path& data) { MakeSparse(data / "settings.dat", MusicOff().Encode(), kTwoGiB); },
       {MusicOff(), TRecordTable::Defaults()}},
      {"a 2 GiB records.dat", [&](const fs::path& data) { MakeSparse(data / "records.dat", CustomTable().Encode(), kTwoGiB); },
       {TSettings{}, CustomTable()}},
      {"a FIFO as settings.dat", [](const fs::path& data) { MakeFifo(data / "settings.dat"); }, defaults},
      {"a FIFO as records.dat", [](const fs::path& data) { MakeFifo(data / "records.dat"); }, defaults},
      {"a FIFO as boss.dat", [](const fs::path& data) { MakeFifo(data / "boss.dat"); }, defaults},
      {"a device as settings.dat",
       [](const fs::path& data) { fs::create_symlink("/dev/zero", Fresh(data / "settings.dat")); }, defaults},
      {"a folder as records.dat", [](const fs::path& data) { fs::create_directories(Fresh(data / "records.dat") / "x"); },
       defaults},
      {"right-sized random settings and records",
       [](const fs::path& data) {
         WriteBytes(data / "settings.dat", RandomBytes(TSettings::Size, 1));
         WriteBytes(data / "records.dat", RandomBytes(TRecordTable::Size, 2));
       },
       defaults},
      {"window mode byte 2", [](const fs::path& data) { WriteBytes(data / "settings.dat", SettingsWith([](Bytes& b) { b[0] = 2; })); },
       defaults},
      {"sound byte 255", [](const fs::path& data) { WriteBytes(data / "settings.dat", SettingsWith([](Bytes& b) { b[1] = 255; })); },
       defaults},
      {"music byte 7", [](const fs::path& data) { WriteBytes(data / "settings.dat", SettingsWith([](Bytes& b) { b[2] = 7; })); },
       defaults},
      {"a name 11 long",
       [](const fs::path& data) { WriteBytes(data / "records.dat", TableWith([](TRecordTable& t) { t.Entries[3].Name.Length = 11; })); },
       defaults},
      {"a name with a digit",
       [](const fs::path& data) {
         WriteBytes(data / "records.dat", TableWith([](TRecordTable& t) { t.Entries[4].Name = TShortText::From(Cp866("ИГРОК1")); }));
       },
       defaults},
      {"a name in Latin letters",
       [](const fs::path& data) {
         WriteBytes(data / "records.dat", TableWith([](TRecordTable& t) { t.Entries[0].Name = TShortText::From("PLAYER"); }));
       },
       defaults},
      {"scores out of order",
       [](const fs::path& data) { WriteBytes(data / "records.dat", TableWith([](TRecordTable& t) { t.Entries[5].Score = 901; })); },
       defaults},
      {"a negative score",
       [](const fs::path& data) { WriteBytes(data / "records.dat", TableWith([](TRecordTable& t) { t.Entries[9].Score = -1; })); },
       defaults},
      // The pack counts as missing: the menu's backdrop goes without its picture.
      {"a FIFO in place of an art pack", [](const fs::path& data) { MakeFifo(data / "Background.dat"); }, defaults,
       [](TTestGame& g) {
         const auto* backdrop = g.Eng.FindSprite(g.Form.MenuBackdrops[0]);
         ASSERT_NE(backdrop, nullptr);
         EXPECT_EQ(backdrop->Texture, 0);
       }},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TTestGame g(1);
    const fs::path data = g.Dir.Path() / "data";
    c.Prepare(data);
    g.Start();
    g.RunFrames(3);
    EXPECT_EQ(g.Form.GameState, GS::MainMenu);
    EXPECT_EQ(g.Form.Settings, c.Outcome.Settings);
    EXPECT_EQ(g.Form.Records, c.Outcome.Records);
    c.Check(g);
    // What the game holds is on disk for the next start (a folder in the
    // way cannot be replaced; the game keeps its table in memory).
    if (!fs::is_directory(data / "records.dat")) {
      EXPECT_EQ(ReadRecords(g.Form.Folder), c.Outcome.Records);
      EXPECT_EQ(ReadSettings(g.Form.Folder), c.Outcome.Settings);
    }
    // A new game starts from there.
    g.Eng.TapKey(28);
    g.RunFrames(2);
    EXPECT_EQ(g.Form.GameState, GS::Playing);
  }
  // A whole read of one of the long files alone would pass this; the game
  // itself needs a few megabytes (a few hundred under AddressSanitizer).
  EXPECT_LT(PeakRssMiB(), 1024);
}

TEST(HostileFiles, StartUpRemovesTheTemporariesOfAKilledSaveAndNothingElse) {
  TTestGame g(1, false);
  const fs::path data = g.Dir.Path() / "data";
  const Bytes whole = MusicOff().Encode();
  WriteBytes(data / "settings.dat", whole);
  // A save killed before its rename: the old file is whole, the new one is
  // a temporary beside it.
  const char* temporaries[] = {"settings.dat.tmp", "records.dat.tmp", "boss.dat.tmp",      "game.dat.tmp",
                               "hero.dat.tmp",     "platforms.dat.tmp", "freaks.dat.tmp", "enemies.dat.tmp"};
  for (const char* name : temporaries) WriteBytes(data / name, {1, 2});
  WriteBytes(data / "notes.tmp", {1});  // not the game's
  g.Start();
  for (const char* name : temporaries) EXPECT_FALSE(fs::exists(data / name)) << name;
  EXPECT_TRUE(fs::exists(data / "notes.tmp"));
  EXPECT_EQ(g.Form.Settings, MusicOff());
}
