#pragma once
// Building blocks of the sound effects: tones whose pitch and level follow a
// curve over time, and shaped noise. Tones are summed from sine harmonics
// kept under the Nyquist limit, so sweeps never alias into whistles.
#include <functional>
#include <utility>
#include <vector>

#include "audio/noise_source.h"
#include "audio/signal.h"

enum class Wave { Sine, Triangle, Square, Saw };

// A function of the time in seconds since the sound began.
using Curve = std::function<double(double)>;

// A tone of `seconds` whose frequency (Hz) and level (0..1) follow the curves.
Signal Tone(double seconds, Wave wave, const Curve& hz, const Curve& level);

// White noise of `seconds` at the given level curve.
Signal Noise(double seconds, NoiseSource& noise, const Curve& level);

// Envelope helpers.
double ExpDecay(double t, double tau);
// A linear rise over `attack` seconds, then an exponential decay.
double Strike(double t, double attack, double tau);
// Linear interpolation between points (time, value), held flat outside them.
Curve Segments(std::vector<std::pair<double, double>> points);
// Exponential glide from `from` to `to` Hz over `seconds`, then held.
Curve Glide(double from, double to, double seconds);
// The frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midi);
