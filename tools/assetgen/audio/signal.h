#pragma once
// A mono sound being built: float samples in -1..1 at a fixed rate, and the
// finishing steps every effect goes through before it is written.
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kEffectRate = 44100;

using Signal = std::vector<float>;

// Samples in `seconds` at the effect rate.
size_t SamplesIn(double seconds);

// Adds `part` times `gain` into `into` starting at sample `at`, growing `into`
// as needed.
void MixInto(Signal& into, const Signal& part, size_t at, float gain = 1.0f);

// Short linear ramps at both ends, so the sound starts and stops without a click.
void FadeEdges(Signal& s, double fadeInSeconds, double fadeOutSeconds);

// Soft saturation: keeps peaks of percussive sounds from dominating their level.
void SoftClip(Signal& s, float drive);

double PeakOf(const Signal& s);
double RmsOf(const Signal& s);

// Scales the sound to the target RMS, but never so far that its peak passes
// `peakLimit`; so every effect sounds about equally loud and none clips.
void NormalizeLoudness(Signal& s, double targetRms, double peakLimit);

// Rounds to 16-bit PCM, clamping anything outside full scale.
std::vector<int16_t> ToPcm16(const Signal& s);
