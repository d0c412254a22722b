// The two generated songs, read by libopenmpt: their shape (length, orders,
// channels, instruments), and one pass rendered to the end, where the song
// must come back to order 0, having sounded without clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <libopenmpt/libopenmpt.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {
// A song file under the data folder's sound directory, with the fewest orders it may have.
struct SongCase {
  const char* File;
  int MinOrders;
};

std::vector<uint8_t> ReadSong(const char* file) {
  std::ifstream in(std::string(KELVARO_DATA_DIR) + "/sound/" + file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Song : public ::testing::TestWithParam<SongCase> {};

TEST_P(Song, HasTheShapeOfAFullTrack) {
  std::ostringstream log;
  // Messages libopenmpt logs while loading go to this stream instead of the console, so the test
  // can require them to be empty.
  openmpt::module song(ReadSong(GetParam().File), log);
  EXPECT_GE(song.get_duration_seconds(), 60.0);
  EXPECT_LE(song.get_duration_seconds(), 120.0);
  EXPECT_GE(song.get_num_orders(), GetParam().MinOrders);
  EXPECT_GE(song.get_num_patterns(), 4);
  EXPECT_GE(song.get_num_channels(), 8);
  EXPECT_GE(song.get_num_instruments(), 4);  // lead, bass, pad, drums at least
  EXPECT_EQ(song.get_metadata("type"), "xm");
  EXPECT_EQ(log.str(), "") << "libopenmpt complained while loading";
}

TEST_P(Song, RunsThroughItsOrdersAndWrapsToTheFirst) {
  std::ostringstream log;
  openmpt::module song(ReadSong(GetParam().File), log);
  // With a repeat count of -1 libopenmpt loops for ever, so reading carries on past the end and
  // the jump back to the first order can be seen.
  song.set_repeat_count(-1);
  const int32_t orders = song.get_num_orders();
  const double duration = song.get_duration_seconds();

  constexpr int32_t kRate = 44100;
  constexpr size_t kFrames = 1024;
  std::vector<int16_t> buffer(2 * kFrames);
  std::vector<bool> visited(static_cast<size_t>(orders), false);
  int32_t last = song.get_current_order();
  double seconds = 0.0, sum = 0.0;
  int peak = 0;
  bool wrapped = false;
  // Reading stops at the wrap or 5 seconds past the reported duration, whichever comes first.
  while (!wrapped && seconds < duration + 5.0) {
    // Because the song repeats for ever, every read must fill all 1024 frames.
    ASSERT_EQ(song.read_interleaved_stereo(kRate, kFrames, buffer.data()), kFrames);
    seconds += static_cast<double>(kFrames) / kRate;
    for (int16_t v : buffer) {
      peak = std::max(peak, std::abs(static_cast<int>(v)));
      sum += static_cast<double>(v) * v;
    }
    const int32_t order = song.get_current_order();
    ASSERT_GE(order, 0);
    ASSERT_LT(order, orders);
    visited[static_cast<size_t>(order)] = true;
    wrapped = order < last;
    if (wrapped) {
      EXPECT_EQ(order, 0);
    }
    last = order;
  }
  EXPECT_TRUE(wrapped) << "never came back to order 0";
  EXPECT_NEAR(seconds, duration, 1.0);
  // One pass must visit every order at least once.
  EXPECT_EQ(std::count(visited.begin(), visited.end(), true), orders);
  EXPECT_LT(peak, 32000) << "clips";
  // The mean square runs over seconds * 44100 * 2 samples (stereo), and the RMS in dB below full
  // scale must stay above -30.
  EXPECT_GT(20.0 * std::log10(std::sqrt(sum / (seconds * kRate * 2)) / 32768.0), -30.0) << "too quiet";
}

INSTANTIATE_TEST_SUITE_P(Tracks, Song, ::testing::Values(SongCase{"1.xm", 6}, SongCase{"2.xm", 10}),
                         [](const ::testing::TestParamInfo<SongCase>& info) {
                           // The test name comes from the file's first character: "1.xm" becomes
                           // Menu and "2.xm" becomes Game.
                           return std::string(info.param.File[0] == '1' ? "Menu" : "Game");
                         });
}  // namespace
