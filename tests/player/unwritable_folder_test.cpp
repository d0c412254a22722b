// A program folder the game cannot write to (installed read-only, a full
// disk, a folder that is not the player's): the game still starts, plays and
// keeps its settings and records in memory for the run. Tests run as root
// here, so writing is made to fail by what stands in the way, not by modes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/cp866.h"
#include "menus/main_menu.h"
#include "menus/options_menu.h"
#include "menus/record_input_menu.h"
#include "session/game.h"
#include "support/test_game.h"

namespace fs = std::filesystem;
namespace GS = GameStates;

namespace {

constexpr int32_t kEsc = 1, kEnter = 28, kDown = 208, kLetterF = 30;

const char* const kWrittenFiles[] = {"settings.dat", "records.dat", "boss.dat",      "game.dat",
                                     "hero.dat",     "platforms.dat", "freaks.dat", "enemies.dat"};

struct Blocker {
  const char* Name;
  std::function<void(const fs::path& root)> Apply;
};
void PrintTo(const Blocker& b, std::ostream* out) { *out << b.Name; }

// A folder where each file's temporary twin should go: the new file can
// never be made, so the old one (if any) stays as it was.
void BlockTemporaryFiles(const fs::path& root) {
  for (const char* file : kWrittenFiles) fs::create_directories(root / "data" / (std::string(file) + ".tmp"));
}
// A folder in place of each file: it can be neither read nor replaced.
void FoldersInPlaceOfFiles(const fs::path& root) {
  for (const char* file : kWrittenFiles) fs::create_directories(root / "data" / file);
}
// A plain file where the data folder should be: nothing under it exists or
// can be made (the game's pictures go with it; the game runs without them).
void DataIsAFile(const fs::path& root) {
  fs::remove_all(root / "data");
  std::ofstream(root / "data") << "not a folder";
}

const Blocker kBlockers[] = {{"TemporaryFilesBlocked", BlockTemporaryFiles},
                             {"FoldersInPlaceOfFiles", FoldersInPlaceOfFiles},
                             {"DataIsAFile", DataIsAFile}};

class UnwritableFolderTest : public ::testing::TestWithParam<Blocker> {
 protected:
  void SetUp() override {
    GetParam().Apply(G.Dir.Path());
    G.Start();
  }

  void Tap(int32_t key) {
    G.Eng.TapKey(key);
    G.RunFrames(1);
  }
  void ChooseMainMenuItem(int item) {
    while (G.Form.MainMenu->Selected != item) Tap(kDown);
    Tap(kEnter);
  }
  // The game as the frame update leaves it when the last life is lost, then
  // the game-over picture's three seconds.
  void LoseLastLife(int32_t score) {
    G.Game().SetScore(score);
    G.Game().Stopped = true;
    G.Form.Timer6.SetEnabled(true, G.Eng.TickCount());
    G.RunFrames(31, 100);
  }
  bool LastFramePrinted(const std::string& utf8Part) const {
    const std::string part = Cp866(utf8Part);
    for (const auto& print : G.Eng.LastFramePrints())
      if (print.Text.find(part) != std::string::npos) return true;
    return false;
  }

  TTestGame G;
};

TEST_P(UnwritableFolderTest, SettingsAndRecordsLiveInMemoryForTheRun) {
  ASSERT_FALSE(G.Form.EngineStartFailed);
  EXPECT_EQ(G.Form.GameState, GS::MainMenu);
  EXPECT_EQ(G.Form.Settings, TSettings{});
  EXPECT_EQ(G.Form.Records, TRecordTable::Defaults());
  EXPECT_FALSE(ReadSettings(G.Form.Folder).has_value());

  // Options: sound off, applied.
  ChooseMainMenuItem(2);
  ASSERT_EQ(G.Form.GameState, GS::Options);
  while (G.Form.OptMenu->FocusedRow != 2) Tap(kDown);
  Tap(kEnter);
  while (G.Form.OptMenu->FocusedRow != 6) Tap(kDown);
  Tap(kEnter);
  EXPECT_EQ(G.Form.GameState, GS::MainMenu);
  EXPECT_FALSE(G.Form.SoundOn());

  // A game, lost with a new record; the name is typed and kept.
  ChooseMainMenuItem(1);
  ASSERT_EQ(G.Form.GameState, GS::Playing);
  G.RunFrames(200);
  LoseLastLife(250);
  ASSERT_EQ(G.Form.GameState, GS::RecordEntryName);
  Tap(kLetterF);
  Tap(kEnter);
  while (G.Form.RecordInputMenu->FocusedItem != 3) Tap(kDown);
  Tap(kEnter);
  ASSERT_EQ(G.Form.GameState, GS::ConfirmSubmit);
  EXPECT_EQ(G.Form.Records.Entries[8].Score, 250);
  EXPECT_EQ(G.Form.Records.Entries[8].Name.Text(), Cp866("Ф"));
  EXPECT_FALSE(ReadRecords(G.Form.Folder).has_value());

  // Declined: the records table shows the result all the same.
  Tap(kEsc);
  ASSERT_EQ(G.Form.GameState, GS::Records);
  G.RunFrames(1);
  EXPECT_TRUE(LastFramePrinted("250"));
  Tap(kEsc);
  EXPECT_EQ(G.Form.GameState, GS::MainMenu);
}

// One more run of the program on the same folder, as after a self-restart.
struct NextRun {
  explicit NextRun(const fs::path& folder)
      : Form(TFormServices{Eng, Player, Desktop, Http}, TProgramFolder(folder), 2), Host(Eng, Form) {
    Form.AttachHost(Host);
    Form.FormCreate();
    Eng.AdvanceClock(13);
    Host.RunOnce();
  }
  HeadlessEngine Eng;
  HeadlessModulePlayer Player;
  RecordingShell Desktop;
  TScriptedHttpClient Http;
  TMainForm Form;
  TEngineHost Host;
};

TEST_P(UnwritableFolderTest, ARestartThatCannotBeRecordedStartsAfreshAtTheMainMenu) {
  ChooseMainMenuItem(1);
  ASSERT_EQ(G.Form.GameState, GS::Playing);
  G.RunFrames(100);
  // Maximised: the window mode switches by a restart, but the game cannot be
  // saved, nor the restart recorded.
  G.Eng.QueueWindowEvent(WindowEvent::Maximise);
  G.RunFrames(10);
  ASSERT_TRUE(G.Form.Closed());
  EXPECT_TRUE(G.Form.RelaunchRequested);

  NextRun next(G.Dir.Path());
  EXPECT_FALSE(next.Form.EngineStartFailed);
  EXPECT_EQ(next.Form.GameState, GS::MainMenu);
  EXPECT_TRUE(next.Form.MenuMode);
  EXPECT_TRUE(next.Form.Windowed()) << "the switched mode could not be kept";
  next.Eng.TapKey(kEnter);  // and a new game starts as ever
  next.Eng.AdvanceClock(13);
  next.Host.RunOnce();
  EXPECT_EQ(next.Form.GameState, GS::Playing);
}

INSTANTIATE_TEST_SUITE_P(Blocked, UnwritableFolderTest, ::testing::ValuesIn(kBlockers),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
