// The play song: a lively tune in A minor for a pulse lead over plucked
// arpeggios, a driving bass, strings and a full kit. Twelve orders of four
// bars, about 82 seconds.
#include <string>
#include <vector>

#include "audio/harmony.h"
#include "audio/instruments.h"
#include "audio/songs.h"

namespace {
enum Channel { kLead, kPluck, kBass, kPad, kKick = 6, kSnare, kHat, kCrash, kChannels };
enum Instrument {
  kLeadIns = 1, kPluckIns, kBassIns, kPadIns, kKickIns, kSnareIns, kClosedHatIns, kOpenHatIns, kCrashIns
};
constexpr int kRows = 64;
constexpr int kPluckLow = 57;  // A3
constexpr int kBassLow = 33;   // A1
constexpr int kPadLow = 55;    // G3

struct Section {
  std::string Chords;
  std::string Melody;  // lead; empty for none
  std::string Arpeggio;
  int ArpeggioVolume;
  std::string Bass;
  int PadVolume;  // 0 for no pad
  std::string Kick, Snare, ClosedHat, OpenHat;
  bool Crash;
  bool SnareRoll;  // a rising snare roll over the last bar
};

const std::string kFloor = Repeat("X...x...x...x...", 4);
const std::string kRockKick = Repeat("X.....x.x.......", 4);
const std::string kBackbeat = Repeat("....x.......x...", 4);
const std::string kFillLast = Repeat("....x.......x...", 3) + "....x...x.x.xxxx";
const std::string kEighths = Repeat("x.o.", 16);
const std::string kSixteenths = Repeat("xoxo", 16);
const std::string kDriveBass = "R/2 R/2 8/2 R/2 R/2 8/2 R/2 8/2";
const std::string kOctaveBass = "R/2 8/2 R/2 8/2 R/2 8/2 R/2 8/2";

const std::string kVerse = "Am/16 F/16 C/16 G/16";
const std::string kVerseTune =
    "E5/2 A5/2 B5/2 C6/4 B5/2 A5/2 E5/2 F5/2 A5/2 C6/2 A5/4 G5/2 F5/2 E5/2 "
    "E5/2 G5/2 C6/2 D6/4 C6/2 B5/2 G5/2 D6/6 B5/2 G5/4 r/4";
const std::string kVerseAnswer =
    "E5/2 A5/2 B5/2 C6/4 B5/2 A5/2 E5/2 F5/2 A5/2 C6/2 F6/4 E6/2 C6/2 A5/2 "
    "G5/2 C6/2 E6/2 G6/4 E6/2 D6/2 C6/2 B5/4 D6/4 G5/8";

std::vector<Section> Sections() {
  return {
      // 0: intro: arpeggios, bass and drums build up.
      {kVerse, "", "0/2 2/2 1/2 2/2 3/2 2/2 1/2 2/2", 34, kDriveBass, 0, kFloor,
       Repeat(".", 32) + Repeat("....x.......x...", 2), Repeat(".", 16) + Repeat("xoxo", 12), "", true, false},
      // 1: verse.
      {kVerse, kVerseTune, "", 0, kDriveBass, 22, kRockKick, kBackbeat, kEighths, "", false, false},
      // 2: verse, answered higher.
      {kVerse, kVerseAnswer, "0/4 1/4 2/4 1/4", 26, kDriveBass, 24, kRockKick, kFillLast, kEighths, "", false, false},
      // 3: chorus.
      {"F/16 G/16 Em/16 Am/16",
       "A5/4 C6/4 F6/6 E6/2 D6/4 B5/4 G5/6 A5/2 B5/4 E6/4 G6/4 E6/4 C6/4 B5/2 G5/2 A5/8", "0/1 1/1 2/1 1/1", 20,
       kOctaveBass, 34, kFloor, kBackbeat, Repeat("x...", 16), Repeat("..x.", 16), true, false},
      // 4: chorus, turning through E major back home.
      {"F/16 G/16 E/16 Am/16",
       "A5/4 C6/4 F6/6 E6/2 D6/4 B5/4 G5/6 B5/2 G#5/4 B5/4 E6/4 D6/4 C6/4 B5/2 G#5/2 A5/8", "0/1 1/1 2/1 1/1", 20,
       kOctaveBass, 36, kFloor, kFillLast, Repeat("x...", 16), Repeat("..x.", 16), false, false},
      // 5: break: the arpeggio alone over strings, then a snare roll.
      {"Am/32 F/16 G/16", "", "0/1 1/1 2/1 3/1 4/1 3/1 2/1 1/1", 36, "R/6 R/2 r/4 5/4", 38,
       Repeat("x.......x.......", 4), "", kEighths, "", false, true},
      // 6: bridge, half time.
      {"Dm/16 Em/16 F/16 G/16",
       "F5/4 A5/4 D6/4 A5/4 G5/4 B5/4 E6/4 B5/4 A5/4 C6/4 F6/4 E6/4 D6/4 B5/4 G5/2 A5/2 B5/4", "", 0,
       "R/6 R/2 5/6 8/2", 36, Repeat("x.........x.....", 4), Repeat("........x.......", 4),
       Repeat("x.x.", 16), "", true, false},
      // 7: ending, landing on E to lead back to the start.
      {"Am/16 F/16 G/16 E/16", "E6/4 C6/4 A5/8 F5/4 A5/4 C6/8 B5/4 D6/4 G6/8 G#5/4 B5/4 E6/8",
       "0/2 2/2 1/2 2/2 3/2 2/2 1/2 2/2", 26, kOctaveBass, 36, kFloor, kFillLast, kSixteenths, "", true, false},
  };
}

XmPattern Build(const Section& s) {
  PatternBuilder b(kChannels, kRows);
  const std::vector<ChordSpan> chords = ParseProgression(s.Chords);
  if (!s.Melody.empty()) b.Phrase(kLead, 0, kLeadIns, s.Melody);
  if (!s.Arpeggio.empty()) WriteArpeggio(b, chords, kPluck, kPluckIns, s.Arpeggio, kPluckLow, s.ArpeggioVolume);
  WriteBass(b, chords, kBass, kBassIns, s.Bass, kBassLow, -1);
  if (s.PadVolume > 0) WritePad(b, chords, kPad, kPadIns, kPadLow, s.PadVolume);
  b.Grid(kKick, kKickIns, kDrumNote, s.Kick, 50, 44, 30);
  if (!s.Snare.empty()) b.Grid(kSnare, kSnareIns, kDrumNote, s.Snare, 58, 52, 30);
  b.Grid(kHat, kClosedHatIns, kDrumNote, s.ClosedHat, 38, 34, 20);
  if (!s.OpenHat.empty()) b.Grid(kHat, kOpenHatIns, kDrumNote, s.OpenHat, 36, 30, 18);
  if (s.Crash) b.Note(kCrash, 0, kDrumNote, kCrashIns);
  if (s.SnareRoll) {
    for (int step = 0; step < 16; ++step) b.Note(kSnare, kRows - 16 + step, kDrumNote, kSnareIns, 14 + 2 * step);
  }
  return b.Take();
}
}  // namespace

XmModule ComposeGameSong() {
  XmModule m;
  m.Name = "Kelvaro play";
  m.Channels = kChannels;
  m.Speed = 6;
  m.Tempo = 140;
  m.Instruments = {PulseLead(), Pluck(), SawBass(), StringPad(), Kick(), Snare(), ClosedHat(), OpenHat(), Crash()};
  for (const Section& s : Sections()) m.Patterns.push_back(Build(s));
  m.Orders = {0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 7};
  m.RestartPosition = 0;
  return m;
}
