/*
 * Parses the text notation for chords and figures, then writes the accompaniment into a
 * PatternBuilder. ParseSteps splits space-separated "symbol/rows" tokens. ParseProgression turns
 * them into ChordSpans laid end to end from row 0. The Write functions repeat a figure across each
 * span, placing notes by pitch class at or above a low MIDI bound. A bad token throws
 * std::invalid_argument.
 */
#include "audio/harmony.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {
struct Step {
  std::string Symbol;
  int Rows;
};

std::vector<Step> ParseSteps(std::string_view text) {
  std::vector<Step> steps;
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == ' ') {
      ++pos;
      continue;
    }
    // Runs of spaces are skipped one at a time; a token ends at the next space or at the end of
    // the text.
    size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string token(text.substr(pos, end - pos));
    pos = end;
    const size_t slash = token.find('/');
    if (slash == std::string::npos || slash + 1 == token.size())
      throw std::invalid_argument("token without length: " + token);
    const int rows = std::stoi(token.substr(slash + 1));
    // A length below 1 is rejected, because a zero-length step would never move RepeatOver's row
    // forward.
    if (rows < 1) throw std::invalid_argument("token with no length: " + token);
    steps.push_back({token.substr(0, slash), rows});
  }
  // An empty figure is rejected so that RepeatOver's modulo by steps.size() never sees 0.
  if (steps.empty()) throw std::invalid_argument("empty figure");
  return steps;
}

// Calls `play(row, symbol, rows)` for each step of the figure, repeated to
// fill the chord's span and cut at its end.
template <typename Play>
void RepeatOver(const ChordSpan& chord, const std::vector<Step>& steps, Play play) {
  int row = chord.Row;
  // The figure restarts from its first step for each chord. A final step may run past the span's
  // end, but the next chord still starts at its own row. For example, "R/6 R/2 r/4 5/4" (16 rows)
  // plays twice over Am/32.
  for (size_t i = 0; row < chord.Row + chord.Rows; i = (i + 1) % steps.size()) {
    play(row, steps[i].Symbol);
    row += steps[i].Rows;
  }
}

int BassInterval(const std::string& step, const ChordSpan& chord) {
  if (step == "R") return 0;
  // The third is taken modulo 12, so it is 3 for a minor chord and 4 for a major one.
  if (step == "3") return (chord.Tones[1] - chord.Tones[0] + 12) % 12;
  if (step == "5") return 7;
  if (step == "8") return 12;
  if (step == "b7") return 10;
  throw std::invalid_argument("bad bass step: " + step);
}
}  // namespace

std::vector<ChordSpan> ParseProgression(std::string_view text) {
  // Semitones above C for the letters A to G.
  static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  std::vector<ChordSpan> chords;
  int row = 0;
  for (const Step& step : ParseSteps(text)) {
    const std::string& name = step.Symbol;
    if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad chord: " + name);
    int root = kLetters[name[0] - 'A'];
    size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) root += name[i++] == '#' ? 1 : -1;
    const std::string quality = name.substr(i);
    if (quality != "" && quality != "m") throw std::invalid_argument("bad chord quality: " + name);
    // Adding 12 before the modulo wraps Cb (-1) to 11.
    root = (root + 12) % 12;
    const int third = quality == "m" ? 3 : 4;
    // Example: Am gives root 9, third 0 and fifth 4.
    chords.push_back({row, step.Rows, {root, (root + third) % 12, (root + 7) % 12}});
    row += step.Rows;
  }
  return chords;
}

// Example: PlaceAbove(4, 57) takes ((-53) % 12 + 12) % 12 = 7, giving 64.
int PlaceAbove(int pc, int low) { return low + ((pc - low) % 12 + 12) % 12; }

void WritePad(PatternBuilder& b, const std::vector<ChordSpan>& chords, int firstChannel, int instrument, int low,
              int volume) {
  // Starting at -1 makes the first chord strike all three voices. After that, a voice, matched by
  // its sorted position, sounds again only when its note changes.
  std::vector<int> sounding(3, -1);
  for (const ChordSpan& chord : chords) {
    std::vector<int> voicing;
    for (int pc : chord.Tones) voicing.push_back(PlaceAbove(pc, low));
    std::sort(voicing.begin(), voicing.end());
    for (int v = 0; v < 3; ++v) {
      if (voicing[v] == sounding[v]) continue;
      b.Note(firstChannel + v, chord.Row, voicing[v], instrument, volume);
      sounding[v] = voicing[v];
    }
  }
}

void WriteBass(PatternBuilder& b, const std::vector<ChordSpan>& chords, int channel, int instrument,
               std::string_view figure, int low, int volume) {
  const std::vector<Step> steps = ParseSteps(figure);
  for (const ChordSpan& chord : chords) {
    // Example: the F root (5) above A1 (33) is 41; "8" puts the octave at 53.
    const int root = PlaceAbove(chord.Tones[0], low);
    RepeatOver(chord, steps, [&](int row, const std::string& step) {
      if (step == "r")
        b.Release(channel, row);
      else
        b.Note(channel, row, root + BassInterval(step, chord), instrument, volume);
    });
  }
}

void WriteArpeggio(PatternBuilder& b, const std::vector<ChordSpan>& chords, int channel, int instrument,
                   std::string_view figure, int low, int volume) {
  const std::vector<Step> steps = ParseSteps(figure);
  for (const ChordSpan& chord : chords) {
    std::vector<int> base;
    for (int pc : chord.Tones) base.push_back(PlaceAbove(pc, low));
    std::sort(base.begin(), base.end());
    RepeatOver(chord, steps, [&](int row, const std::string& step) {
      const int index = std::stoi(step);
      // An index past the chord's three tones wraps and rises by octaves: 3 gives base[0] + 12, 4
      // gives base[1] + 12.
      const int midi = base[static_cast<size_t>(index) % base.size()] + 12 * (index / static_cast<int>(base.size()));
      // Notes on rows divisible by 4 get 6 more volume, capped at 64, the XM maximum.
      b.Note(channel, row, midi, instrument, std::min(64, volume + (row % 4 == 0 ? 6 : 0)));
    });
  }
}
