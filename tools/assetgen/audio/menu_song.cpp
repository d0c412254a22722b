// The menus' song: a calm tune in C major for flute over keys, a round bass,
// a warm pad and soft drums. Eight orders of four bars, about 83 seconds.
#include <string>
#include <vector>

#include "audio/harmony.h"
#include "audio/instruments.h"
#include "audio/songs.h"

namespace {
enum Channel { kLead, kKeys, kBass, kPad, kKick = 6, kSnare, kHat, kCounter, kChannels };
enum Instrument { kFluteIns = 1, kKeysIns, kBassIns, kPadIns, kKickIns, kSnareIns, kHatIns };
constexpr int kRows = 64;
constexpr int kKeysLow = 60;  // C4
constexpr int kBassLow = 36;  // C2
constexpr int kPadLow = 55;   // G3

struct Section {
  std::string Chords;
  std::string Melody;       // flute; empty for none
  std::string Counter;      // keys' second line; empty for none
  std::string Arpeggio;     // keys figure; empty for none
  int ArpeggioVolume;
  std::string Bass;
  int PadVolume;
  std::string Kick, Snare, Hat;  // drum grids over the whole pattern; empty for none
};

const std::string kBusyKick = Repeat("X.......x.x.....", 4);
const std::string kSoftKick = Repeat("X.........x.....", 4);
const std::string kBackbeat = Repeat("....x.......x...", 4);
const std::string kEighthHats = Repeat("x.o.", 16);
const std::string kFullArp = "0/2 1/2 2/2 3/2 4/2 3/2 2/2 1/2";
const std::string kLightArp = "0/4 2/4 1/4 3/4";

std::vector<Section> Sections() {
  return {
      // 0: intro, the chords alone; the hats and a kick lead in.
      {"C/16 G/16 Am/16 F/8 G/8", "", "", kFullArp, 30, "R/12 5/4", 36,
       Repeat(".", 48) + "x.......x.......", "", Repeat(".", 32) + Repeat("x.o.", 8)},
      // 1: the tune.
      {"C/16 G/16 Am/16 F/16",
       "E5/3 F5/1 G5/4 C6/4 G5/4 F5/2 E5/2 D5/4 -/8 E5/3 F5/1 G5/4 A5/4 E5/4 D5/2 C5/2 A4/4 C5/8", "", kLightArp, 26,
       "R/6 R/2 5/4 8/4", 32, kSoftKick, kBackbeat, kEighthHats},
      // 2: the tune, answered differently.
      {"C/16 G/16 Am/16 F/16",
       "E5/3 F5/1 G5/4 C6/4 G5/4 F5/2 E5/2 D5/2 E5/2 D5/8 E5/3 F5/1 G5/4 A5/2 G5/2 E5/4 F5/2 E5/2 D5/2 E5/2 C5/8",
       "", kFullArp, 24, "R/6 R/2 5/4 8/4", 32, kSoftKick, kBackbeat, kEighthHats},
      // 3: the second theme, from the relative minor.
      {"Am/16 F/16 C/16 G/16",
       "C6/6 B5/2 A5/4 E5/4 F5/6 G5/2 A5/4 C6/4 G5/6 F5/2 E5/4 C5/4 D5/4 E5/2 F5/2 G5/4 B4/4", "", kLightArp, 26,
       "R/6 R/2 8/4 5/4", 38, kBusyKick, kBackbeat, kEighthHats},
      // 4: the second theme rising to the dominant, with a small fill.
      {"F/16 G/16 Em/8 Am/8 Dm/8 G/8",
       "A5/6 G5/2 F5/4 A5/4 B5/6 A5/2 G5/4 D5/4 E5/4 G5/4 C6/4 B5/2 A5/2 F5/4 A5/4 G5/8", "", kFullArp, 24,
       "R/6 R/2 8/4 5/4", 40, kBusyKick, Repeat("....x.......x...", 3) + "....x...o.x.x.xx", kEighthHats},
      // 5: bridge, sparse: the flute in a rising sequence, the keys echoing.
      {"Dm/16 Em/16 F/16 G/16",
       "A5/6 F5/2 D5/4 F5/4 B5/6 G5/2 E5/4 G5/4 C6/6 A5/2 F5/4 A5/4 D6/8 B5/4 G5/4",
       "r/8 D5/4 F5/4 r/8 E5/4 G5/4 r/8 F5/4 A5/4 r/8 G5/4 B5/4", "", 0, "R/12 5/4", 42,
       Repeat("x...............", 4), "", Repeat("x...", 16)},
      // 6: the tune once more, coming home to C.
      {"C/16 G/16 F/16 G/8 C/8",
       "E5/3 F5/1 G5/4 C6/4 G5/4 F5/2 E5/2 D5/4 -/8 A5/3 G5/1 F5/4 A5/4 C6/4 B5/4 D6/4 C6/8", "", kLightArp, 26,
       "R/6 R/2 5/4 8/4", 34, kSoftKick, kBackbeat, kEighthHats},
  };
}

XmPattern Build(const Section& s) {
  PatternBuilder b(kChannels, kRows);
  const std::vector<ChordSpan> chords = ParseProgression(s.Chords);
  if (!s.Melody.empty()) b.Phrase(kLead, 0, kFluteIns, s.Melody);
  if (!s.Counter.empty()) b.Phrase(kCounter, 0, kKeysIns, s.Counter, 30);
  if (!s.Arpeggio.empty()) WriteArpeggio(b, chords, kKeys, kKeysIns, s.Arpeggio, kKeysLow, s.ArpeggioVolume);
  WriteBass(b, chords, kBass, kBassIns, s.Bass, kBassLow, -1);
  WritePad(b, chords, kPad, kPadIns, kPadLow, s.PadVolume);
  if (!s.Kick.empty()) b.Grid(kKick, kKickIns, kDrumNote, s.Kick, 50, 44, 30);
  if (!s.Snare.empty()) b.Grid(kSnare, kSnareIns, kDrumNote, s.Snare, 44, 36, 20);
  if (!s.Hat.empty()) b.Grid(kHat, kHatIns, kDrumNote, s.Hat, 40, 32, 20);
  return b.Take();
}
}  // namespace

XmModule ComposeMenuSong() {
  XmModule m;
  m.Name = "Kelvaro menu";
  m.Channels = kChannels;
  m.Speed = 6;
  m.Tempo = 92;
  m.Instruments = {FluteLead(), ElectricKeys(), RoundBass(), WarmPad(), Kick(), Snare(), ClosedHat()};
  for (const Section& s : Sections()) m.Patterns.push_back(Build(s));
  m.Orders = {0, 1, 2, 3, 4, 1, 5, 6};
  m.RestartPosition = 0;
  return m;
}
