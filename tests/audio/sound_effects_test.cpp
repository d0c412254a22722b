// Every generated sound effect decodes as the game's mixer reads it, is
// audible, does not clip or click, keeps to its length, and sits at about
// the same loudness as the others.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {
// An effect file under the sound directory, with the longest it may last in seconds.
struct EffectCase {
  const char* File;
  double MaxSeconds;
};

struct Decoded {
  int Rate = 0;
  SDL_AudioFormat Format = 0;
  int Channels = 0;
  std::vector<int16_t> Samples;
};

// Reads the WAV with SDL_LoadWAV, the loader the game's mixer uses, and copies its bytes as 16-bit
// samples, so length / 2 is the sample count. The format is checked by the test, not here. SDL's
// buffer is freed after the copy; false leaves the reason in SDL_GetError.
bool Decode(const std::string& path, Decoded& out) {
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.c_str(), &spec, &data, &length) == nullptr) return false;
  out.Rate = spec.freq;
  out.Format = spec.format;
  out.Channels = spec.channels;
  out.Samples.resize(length / 2);
  std::copy_n(reinterpret_cast<const int16_t*>(data), out.Samples.size(), out.Samples.data());
  SDL_FreeWAV(data);
  return true;
}

// Level in dB below full scale, with 32768 as 0 dB. The 1e-9 floor keeps log10 finite for silence,
// giving about -270 dB. A peak of 30935 is about -0.5 dB.
double Decibels(double level) { return 20.0 * std::log10(std::max(level, 1e-9) / 32768.0); }

// RMS over every sample, all channels together, in the same dB scale.
double RmsDb(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t v : s) sum += static_cast<double>(v) * v;
  return Decibels(std::sqrt(sum / static_cast<double>(s.size())));
}

// Each of the fifteen effects, with its length limit; the names keep the letter case they have on
// disk.
const EffectCase kEffects[] = {
    {"mainmenuchg.WAV", 0.1}, {"step.wav", 0.15},      {"hero_jump.wav", 0.5},      {"shout.wav", 1.0},
    {"die.wav", 2.0},         {"demutation.wav", 1.5}, {"eating.wav", 0.6},         {"enemy_die.wav", 0.8},
    {"money.wav", 1.0},       {"drinking.wav", 1.0},   {"allstop.wav", 2.0},        {"level_complete.wav", 2.0},
    {"game_over.wav", 3.0},   {"UFO.wav", 2.5},        {"out_time.wav", 2.0},
};

std::string EffectPath(const char* file) { return std::string(KELVARO_DATA_DIR) + "/sound/" + file; }

class SoundEffect : public ::testing::TestWithParam<EffectCase> {};

TEST_P(SoundEffect, DecodesAudibleWithoutClipOrClick) {
  Decoded wav;
  ASSERT_TRUE(Decode(EffectPath(GetParam().File), wav)) << SDL_GetError();
  EXPECT_EQ(wav.Rate, 44100);
  EXPECT_EQ(wav.Format, AUDIO_S16LSB);
  ASSERT_TRUE(wav.Channels == 1 || wav.Channels == 2);
  ASSERT_FALSE(wav.Samples.empty());

  // Samples are interleaved, so frames are samples / channels: for example 6615 mono samples at
  // 44100 last 0.15 seconds.
  const double seconds = static_cast<double>(wav.Samples.size()) / wav.Channels / wav.Rate;
  EXPECT_LE(seconds, GetParam().MaxSeconds);

  int peak = 0;
  for (int16_t v : wav.Samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
  EXPECT_LT(Decibels(peak), -0.5) << "clips";
  EXPECT_GT(RmsDb(wav.Samples), -30.0) << "nearly silent";

  // A sound that starts or stops away from zero clicks.
  constexpr int kEdge = 328;  // 1% of full scale
  // With interleaving, the first Channels samples make the first frame and the last Channels
  // samples make the final frame, so each channel's edge is checked.
  for (int c = 0; c < wav.Channels; ++c) {
    EXPECT_LT(std::abs(wav.Samples[static_cast<size_t>(c)]), kEdge) << "click at the start";
    EXPECT_LT(std::abs(wav.Samples[wav.Samples.size() - 1 - static_cast<size_t>(c)]), kEdge) << "click at the end";
  }
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundEffect, ::testing::ValuesIn(kEffects),
                         [](const ::testing::TestParamInfo<EffectCase>& info) {
                           // The test name is the file name without its extension or underscores:
                           // "level_complete.wav" becomes "levelcomplete".
                           std::string name = info.param.File;
                           name = name.substr(0, name.find('.'));
                           name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                           return name;
                         });

TEST(SoundEffects, ShareAnEvenLoudness) {
  // The minimum starts at 0 dB, which no RMS exceeds, and the maximum starts far below any effect,
  // so the first effect sets both.
  double quietest = 0.0, loudest = -200.0;
  for (const EffectCase& effect : kEffects) {
    Decoded wav;
    ASSERT_TRUE(Decode(EffectPath(effect.File), wav)) << effect.File;
    const double rms = RmsDb(wav.Samples);
    quietest = std::min(quietest, rms);
    loudest = std::max(loudest, rms);
  }
  // The loudest and quietest effects may differ by at most 6 dB of RMS.
  EXPECT_LE(loudest - quietest, 6.0);
}
}  // namespace
