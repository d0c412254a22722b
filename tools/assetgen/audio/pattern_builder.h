#pragma once
// Writes notes into one XM pattern from a short text notation, so the songs
// read like lead sheets rather than tables of numbers.
//
// A phrase is a list of tokens "pitch/rows": "E5/4" plays E5 for four rows,
// "C#6/2" and "Bb4/2" take accidentals, "r/4" rests (the note is released)
// and "-/4" holds the note before it. Pitches are written in scientific
// pitch (C4 is middle C).
#include <string>
#include <string_view>

#include "audio/xm_module.h"

// The MIDI number of a pitch name such as "C#5"; throws std::invalid_argument.
int ParsePitch(std::string_view name);

class PatternBuilder {
 public:
  PatternBuilder(int channels, int rows) : pattern_(rows, channels) {}

  // One note by MIDI number; a volume of -1 leaves the sample's own.
  void Note(int channel, int row, int midi, int instrument, int volume = -1);
  void Release(int channel, int row);

  // A phrase from `row` on; throws std::invalid_argument if it does not fit.
  void Phrase(int channel, int row, int instrument, std::string_view text, int volume = -1);

  // A drum line: one character per row, repeated to fill the pattern:
  // 'X' accent, 'x' normal, 'o' ghost, '.' nothing. The three volumes are
  // those of X, x and o.
  void Grid(int channel, int instrument, int midi, std::string_view hits, int accent, int normal, int ghost);

  XmPattern Take() { return std::move(pattern_); }

 private:
  XmCell& Cell(int channel, int row);
  XmPattern pattern_;
};

// `text` written `times` times in a row (drum grids spanning several bars).
std::string Repeat(std::string_view text, int times);
