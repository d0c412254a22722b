#pragma once
// Chord progressions and the accompaniment written from them: pads, bass
// lines and arpeggios follow the chords the way a player would.
//
// A progression is a list of "chord/rows" tokens: "Am/16 F/16 C/8 G/8". A
// chord is a root (C, C#, Db, ...) and "m" for minor, nothing for major.
// Bass and arpeggio figures are "step/rows" tokens repeated over each chord:
// bass steps are R (root), 3 (the chord's third), 5, 8 (octave), b7 and r
// (rest); arpeggio steps are indices into the chord's tones stacked upward.
#include <string_view>
#include <vector>

#include "audio/pattern_builder.h"

struct ChordSpan {
  int Row = 0;
  int Rows = 0;
  std::vector<int> Tones;  // pitch classes, root first
};

// Throws std::invalid_argument on a bad token.
std::vector<ChordSpan> ParseProgression(std::string_view text);

// The lowest MIDI note of pitch class `pc` at or above `low`.
int PlaceAbove(int pc, int low);

// One pad channel per chord tone (three channels from `firstChannel`), each
// tone placed in the octave from `low`; a tone that stays the same is held,
// not struck again.
void WritePad(PatternBuilder& b, const std::vector<ChordSpan>& chords, int firstChannel, int instrument, int low,
              int volume);

// A bass figure under each chord, its root placed in the octave from `low`.
void WriteBass(PatternBuilder& b, const std::vector<ChordSpan>& chords, int channel, int instrument,
               std::string_view figure, int low, int volume);

// An arpeggio figure over each chord, starting from the chord's lowest tone
// at or above `low`. Notes on the beat sound a little stronger.
void WriteArpeggio(PatternBuilder& b, const std::vector<ChordSpan>& chords, int channel, int instrument,
                   std::string_view figure, int low, int volume);
