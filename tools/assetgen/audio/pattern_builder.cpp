/*
 * Turns the lead-sheet text notation into XM cells. Phrase splits text into pitch/rows tokens,
 * ParsePitch and ParseInt read each one, and Note or Release writes it through Cell, which checks
 * that the cell lies inside the pattern. Grid writes drum lines through the same path. Malformed
 * or out-of-range input throws std::invalid_argument instead of being skipped.
 */
#include "audio/pattern_builder.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace {
// XM numbers notes from C-0 = 1; MIDI puts C-0 at 12.
constexpr int kMidiToXm = -11;

// Example: MIDI 60 (C4) becomes XM note 49; any result outside 1..96 throws.
int ToXmNote(int midi) {
  const int note = midi + kMidiToXm;
  if (note < 1 || note > 96) throw std::invalid_argument("note outside the XM range: " + std::to_string(midi));
  return note;
}

// Accepts only unsigned decimal digits; a sign, a space or an empty string throws.
int ParseInt(std::string_view s) {
  if (s.empty()) throw std::invalid_argument("missing number");
  int value = 0;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) throw std::invalid_argument("bad number: " + std::string(s));
    value = value * 10 + (c - '0');
  }
  return value;
}
}  // namespace

// Takes the pitch class from the letter, shifts it a semitone for '#' or 'b', and adds twelve per
// octave above -1: "C#5" gives 12*6+1 = 73 and "Cb4" gives 59. A name with no octave digits, such
// as "C#", throws from ParseInt.
int ParsePitch(std::string_view name) {
  static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad pitch: " + std::string(name));
  int pc = kLetters[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#') {
    ++pc;
    ++i;
  } else if (name[i] == 'b') {
    --pc;
    ++i;
  }
  return 12 * (ParseInt(name.substr(i)) + 1) + pc;
}

XmCell& PatternBuilder::Cell(int channel, int row) {
  if (channel < 0 || channel >= pattern_.Channels || row < 0 || row >= pattern_.Rows)
    throw std::invalid_argument("cell outside the pattern");
  return pattern_.At(row, channel);
}

void PatternBuilder::Note(int channel, int row, int midi, int instrument, int volume) {
  XmCell& c = Cell(channel, row);
  c.Note = static_cast<uint8_t>(ToXmNote(midi));
  c.Instrument = static_cast<uint8_t>(instrument);
  // Any negative volume leaves the volume column empty; otherwise it is written as 0x10 plus the
  // volume capped at 64, so 30 becomes 0x2E.
  c.Volume = volume < 0 ? 0 : static_cast<uint8_t>(0x10 + std::min(volume, 64));
}

void PatternBuilder::Release(int channel, int row) {
  XmCell& c = Cell(channel, row);
  // The whole cell is cleared first, so a key-off carries no instrument or volume left over from
  // an earlier note.
  c = XmCell{};
  c.Note = XmCell::kKeyOff;
}

// `row` advances token by token. "-" writes nothing, so the previous note keeps sounding: "E5/4
// -/4 C5/2" writes only rows 0 and 8.
void PatternBuilder::Phrase(int channel, int row, int instrument, std::string_view text, int volume) {
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == ' ') {
      ++pos;
      continue;
    }
    size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view token = text.substr(pos, end - pos);
    pos = end;
    const size_t slash = token.find('/');
    if (slash == std::string_view::npos) throw std::invalid_argument("token without length: " + std::string(token));
    const std::string_view pitch = token.substr(0, slash);
    const int rows = ParseInt(token.substr(slash + 1));
    // Checked before the token is written, so an overrunning token throws after the tokens before
    // it have already been written.
    if (rows < 1 || row + rows > pattern_.Rows) throw std::invalid_argument("phrase overruns the pattern");
    if (pitch == "r")
      Release(channel, row);
    else if (pitch != "-")
      Note(channel, row, ParsePitch(pitch), instrument, volume);
    row += rows;
  }
}

void PatternBuilder::Grid(int channel, int instrument, int midi, std::string_view hits, int accent, int normal,
                          int ghost) {
  if (hits.empty()) throw std::invalid_argument("empty drum grid");
  for (int row = 0; row < pattern_.Rows; ++row) {
    // The grid repeats by index modulo its length, so a 16-character grid fills a 64-row pattern
    // four times; characters past the last row are never read or checked.
    switch (hits[static_cast<size_t>(row) % hits.size()]) {
      case 'X':
        Note(channel, row, midi, instrument, accent);
        break;
      case 'x':
        Note(channel, row, midi, instrument, normal);
        break;
      case 'o':
        Note(channel, row, midi, instrument, ghost);
        break;
      case '.':
        break;
      default:
        throw std::invalid_argument("bad drum grid: " + std::string(hits));
    }
  }
}

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}
