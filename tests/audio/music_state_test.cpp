// The game's music state on a scripted player: which track is loaded, when a
// song is restarted after running through its orders, and what happens when
// a track cannot be loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/headless_module_player.h"
#include "engine/program_folder.h"
#include "shell/music.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {
class MusicState : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "Sound");  // the resolver matches "sound" to it
    for (const char* track : {"1.xm", "2.xm"}) std::ofstream(root_ / "Sound" / track) << "module";
  }

  std::string TrackPath(const char* name) const { return (root_ / "Sound" / name).string(); }

  TTempFolder temp_{false};
  const fs::path& root_ = temp_.Path();
  HeadlessModulePlayer player_;
};

TEST_F(MusicState, PlaysTheResolvedTrackAndReplacesTheOldSong) {
  TProgramFolder folder(root_);
  TMusic music(player_, folder);
  music.PlayMusic("1", true);
  EXPECT_NE(music.CurrentSong(), 0);
  EXPECT_EQ(player_.Playing(), TrackPath("1.xm"));

  music.PlayMusic("2", true);
  EXPECT_EQ(player_.Playing(), TrackPath("2.xm"));
  EXPECT_EQ(player_.LoadedSongs(), 1u);  // only one song exists at a time

  music.StopMusic();
  EXPECT_EQ(music.CurrentSong(), 0);
  EXPECT_EQ(player_.LoadedSongs(), 0u);
  music.StopMusic();  // nothing left to stop
  EXPECT_EQ(player_.LoadedSongs(), 0u);
}

TEST_F(MusicState, MusicFlagOffChangesNothingAndLetsTheSongPlayOn) {
  TProgramFolder folder(root_);
  TMusic music(player_, folder);
  music.PlayMusic("1", false);
  EXPECT_EQ(music.CurrentSong(), 0);
  EXPECT_TRUE(player_.Loads().empty());

  music.PlayMusic("1", true);
  const int32_t song = music.CurrentSong();
  music.PlayMusic("2", false);
  EXPECT_EQ(music.CurrentSong(), song);
  EXPECT_EQ(player_.Playing(), TrackPath("1.xm"));
}

TEST_F(MusicState, TrackThatCannotBeLoadedLeavesTheGameSilent) {
  TProgramFolder folder(root_);
  TMusic music(player_, folder);
  player_.SetFailLoads(true);
  music.PlayMusic("1", true);
  EXPECT_EQ(music.CurrentSong(), 0);
  EXPECT_EQ(player_.Playing(), "");
  music.SongEndCheck(true, true);  // no song: nothing to check
  EXPECT_EQ(player_.Loads().size(), 1u);
}

// One frame of the song-end check: the order the player reports, then the
// flags the check is called with.
struct Frame {
  int32_t Order;
  bool MusicOn;
  bool MenuMode;
};

struct EndCase {
  const char* Name;
  std::vector<Frame> Frames;
  std::vector<std::string> Reloads;  // tracks loaded again by the check, in order
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.Name; }

class SongEnd : public MusicState, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SongEnd, RestartsOnlyAfterAWrapWithMusicOn) {
  TProgramFolder folder(root_);
  TMusic music(player_, folder);
  music.PlayMusic("1", true);
  for (const Frame& f : GetParam().Frames) {
    player_.SetOrder(f.Order);
    music.SongEndCheck(f.MusicOn, f.MenuMode);
  }
  std::vector<std::string> reloads(player_.Loads().begin() + 1, player_.Loads().end());
  std::vector<std::string> expected;
  for (const std::string& track : GetParam().Reloads) expected.push_back(TrackPath(track.c_str()));
  EXPECT_EQ(reloads, expected);
  EXPECT_NE(music.CurrentSong(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, SongEnd,
    ::testing::Values(
        EndCase{"NeverLeavesOrderZero", {{0, true, true}, {0, true, true}, {0, true, true}, {0, true, true}}, {}},
        EndCase{"RunsWithoutWrapping", {{0, true, true}, {1, true, true}, {2, true, true}, {5, true, true}}, {}},
        EndCase{"WrapInTheMenus", {{0, true, true}, {1, true, true}, {7, true, true}, {0, true, true}}, {"1.xm"}},
        EndCase{"WrapInPlayLoadsTheGameTrack", {{1, true, false}, {0, true, false}}, {"2.xm"}},
        // After the restart the fresh song sits at order 0 again: once only.
        EndCase{"RestartsOncePerWrap", {{1, true, true}, {0, true, true}, {0, true, true}, {0, true, true}}, {"1.xm"}},
        EndCase{"WrapWithMusicOff", {{1, false, true}, {0, false, true}, {0, false, true}}, {}},
        // The check repeats each frame, so turning music back on still restarts.
        EndCase{"MusicBackOnAfterTheWrap", {{1, false, true}, {0, false, true}, {0, true, true}}, {"1.xm"}}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.Name); });
}  // namespace
