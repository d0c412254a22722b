// The libopenmpt music player: loading failures stay silent, a song renders
// through its orders and wraps, and the mixer hook is installed only on a
// matching open device and taken away before a song is freed.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/openmpt_module_player.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {
// Every test here that needs a module that really loads uses this song, which the build generated
// into its data folder.
const std::string kMenuSong = std::string(KELVARO_DATA_DIR) + "/sound/1.xm";

TEST(OpenMptModulePlayer, FilesThatAreNotModulesLoadAsNothingWithoutAMessage) {
  TTempFolder temp(false);
  const fs::path& dir = temp.Path();
  std::ofstream(dir / "empty.xm").close();
  // A block of filler bytes with no module header, long enough that a loader probing the start of
  // the file finds nothing it knows.
  std::ofstream(dir / "garbage.xm") << std::string(4000, '\x5a');
  std::ofstream(dir / "text.xm") << "Extended Module: but nothing after it";
  // The ASSERT stops the test if the FIFO cannot be made; otherwise the loop below would only test
  // a missing name again.
  ASSERT_EQ(mkfifo((dir / "fifo.xm").c_str(), 0600), 0);  // would block a plain open

  OpenMptModulePlayer player;
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  // Each name, including the FIFO, must load as handle 0, and the captured streams below must stay
  // empty: neither the player nor libopenmpt may print while refusing a file.
  for (const char* name : {"missing.xm", "empty.xm", "garbage.xm", "text.xm", "fifo.xm"})
    EXPECT_EQ(player.SongLoadFromFile((dir / name).string()), 0) << name;
  EXPECT_EQ(player.SongLoadFromFile(dir.string()), 0) << "a folder";
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  // Handles that name nothing are harmless.
  player.SongPlay(0);
  // 42 is a handle that was never issued, so playing, freeing and reading the order of it must do
  // nothing, and the order reads as 0.
  player.SongPlay(42);
  player.SongFree(42);
  EXPECT_EQ(player.SongGetOrder(42), 0);
}

TEST(OpenMptModulePlayer, RendersThePlayingSongThroughItsOrdersToTheWrap) {
  OpenMptModulePlayer player;
  const int32_t song = player.SongLoadFromFile(kMenuSong);
  ASSERT_NE(song, 0);

  // The buffer holds 4096 interleaved stereo frames and is prefilled with 1, so only a Render that
  // writes every sample can leave it all zero.
  std::vector<int16_t> buffer(2 * 4096, 1);
  player.Render(buffer.data(), 4096, 44100);
  EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](int16_t v) { return v == 0; })) << "nothing plays yet";
  EXPECT_EQ(player.SongGetOrder(song), 0);

  player.SongPlay(song);
  int32_t highest = 0;
  bool wrapped = false, sounded = false;
  // The bound is 44100 * 130 / 4096 = 1399 blocks, about 130 seconds of audio, and the loop stops
  // early at the first wrap.
  for (int block = 0; block < 44100 * 130 / 4096 && !wrapped; ++block) {
    const int32_t before = player.SongGetOrder(song);
    player.Render(buffer.data(), 4096, 44100);
    sounded = sounded || std::any_of(buffer.begin(), buffer.end(), [](int16_t v) { return v != 0; });
    const int32_t order = player.SongGetOrder(song);
    highest = std::max(highest, order);
    // A wrap is seen as the order after a block falling below the order before it.
    wrapped = order < before;
    if (wrapped) {
      EXPECT_EQ(order, 0);
    }
  }
  EXPECT_TRUE(sounded);
  // The highest order must reach at least 5, so the song has run through at least six orders
  // before it wraps.
  EXPECT_GE(highest, 5);
  EXPECT_TRUE(wrapped);

  player.SongFree(song);
  EXPECT_EQ(player.SongGetOrder(song), 0);
  // The refill to 1 makes the silence below come from Render writing zeros, not from the buffer
  // left by the last block.
  std::fill(buffer.begin(), buffer.end(), int16_t{1});
  player.Render(buffer.data(), 4096, 44100);
  EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](int16_t v) { return v == 0; })) << "freed song still plays";
}

// A real mixer on SDL's dummy driver, opened as the game opens it.
class OpenMptPlayerOnMixer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The override forces SDL's dummy driver whatever the environment asks for, so a device opens
    // without sound hardware.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  }
  void TearDown() override {
    // Closing the mixer and quitting audio here means each test starts with no device open.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  bool Open(Uint16 format, int channels) {
    // The allowed-changes flag of 0 gives the player exactly the requested format, which the
    // format test relies on.
    return Mix_OpenAudioDevice(44100, format, channels, 1024, nullptr, 0) == 0;
  }
};

TEST_F(OpenMptPlayerOnMixer, HooksWhilePlayingAndUnhooksBeforeFreeing) {
  ASSERT_TRUE(Open(AUDIO_S16SYS, 2)) << Mix_GetError();
  OpenMptModulePlayer player;
  const int32_t song = player.SongLoadFromFile(kMenuSong);
  ASSERT_NE(song, 0);
  // The hook data is the player itself once it is hooked, and nothing is hooked before SongPlay.
  EXPECT_EQ(Mix_GetMusicHookData(), nullptr);
  player.SongPlay(song);
  EXPECT_EQ(Mix_GetMusicHookData(), &player);

  const int32_t other = player.SongLoadFromFile(kMenuSong);
  player.SongFree(other);  // not the playing one: the hook stays
  EXPECT_EQ(Mix_GetMusicHookData(), &player);
  // Freeing the song that is playing removes the hook.
  player.SongFree(song);
  EXPECT_EQ(Mix_GetMusicHookData(), nullptr);
}

TEST_F(OpenMptPlayerOnMixer, LeavesTheHookWhenDestroyedWhilePlaying) {
  ASSERT_TRUE(Open(AUDIO_S16SYS, 2)) << Mix_GetError();
  {
    OpenMptModulePlayer player;
    player.SongPlay(player.SongLoadFromFile(kMenuSong));
    EXPECT_EQ(Mix_GetMusicHookData(), &player);
  }
  // Destroying the player while it plays removes its hook.
  EXPECT_EQ(Mix_GetMusicHookData(), nullptr);
}

TEST_F(OpenMptPlayerOnMixer, HooksWhenTheDeviceOpensOrReopensLater) {
  OpenMptModulePlayer player;
  const int32_t song = player.SongLoadFromFile(kMenuSong);
  player.SongPlay(song);
  // With no device open, SongPlay cannot hook yet.
  EXPECT_EQ(Mix_GetMusicHookData(), nullptr);
  ASSERT_TRUE(Open(AUDIO_S16SYS, 2)) << Mix_GetError();
  player.SongGetOrder(song);  // the game asks every frame
  // The SongGetOrder call made once the device is open installs the hook.
  EXPECT_EQ(Mix_GetMusicHookData(), &player);

  Mix_CloseAudio();
  Mix_HookMusic(nullptr, nullptr);  // as if the mixer had forgotten it
  ASSERT_TRUE(Open(AUDIO_S16SYS, 2)) << Mix_GetError();
  player.SongGetOrder(song);
  // After the mixer was reopened and its hook cleared, the next order query hooks again.
  EXPECT_EQ(Mix_GetMusicHookData(), &player);
  player.SongFree(song);
  EXPECT_EQ(Mix_GetMusicHookData(), nullptr);
}

TEST_F(OpenMptPlayerOnMixer, OutlivesTheDeviceItPlayedOn) {
  ASSERT_TRUE(Open(AUDIO_S16SYS, 2)) << Mix_GetError();
  OpenMptModulePlayer player;
  const int32_t song = player.SongLoadFromFile(kMenuSong);
  player.SongPlay(song);
  Mix_CloseAudio();
  player.SongFree(song);  // unhooks from a closed mixer without harm
  // A freed handle reads order 0.
  EXPECT_EQ(player.SongGetOrder(song), 0);
}

TEST_F(OpenMptPlayerOnMixer, StaysSilentOnADeviceOfAnotherFormat) {
  ASSERT_TRUE(Open(AUDIO_F32SYS, 2)) << Mix_GetError();
  OpenMptModulePlayer player;
  const int32_t song = player.SongLoadFromFile(kMenuSong);
  ASSERT_NE(song, 0);
  player.SongPlay(song);
  // A float device does not match the player's 16-bit output, so no hook is installed and the song
  // never advances past order 0.
  EXPECT_EQ(Mix_GetMusicHookData(), nullptr);
  EXPECT_EQ(player.SongGetOrder(song), 0);
  player.SongFree(song);
}
}  // namespace
