#pragma once
// An Extended Module (XM) in memory: what the composer fills in and the XM
// writer serializes. One sample per instrument is all the songs need.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One cell of a pattern. Zero means "nothing" in every field.
struct XmCell {
  static constexpr uint8_t kKeyOff = 97;
  uint8_t Note = 0;        // 1..96 (1 = C-0), or kKeyOff
  uint8_t Instrument = 0;  // 1-based
  uint8_t Volume = 0;      // volume column: 0x10 + 0..64 sets the volume
  uint8_t Effect = 0;
  uint8_t Param = 0;
};

struct XmPattern {
  int Rows = 64;
  int Channels = 0;
  std::vector<XmCell> Cells;  // row-major: Rows x Channels

  XmPattern(int rows, int channels) : Rows(rows), Channels(channels), Cells(static_cast<size_t>(rows * channels)) {}
  XmCell& At(int row, int channel) { return Cells[static_cast<size_t>(row * Channels + channel)]; }
  const XmCell& At(int row, int channel) const { return Cells[static_cast<size_t>(row * Channels + channel)]; }
};

struct XmEnvelope {
  std::vector<std::pair<uint16_t, uint16_t>> Points;  // (tick, value 0..64), at most 12
  int Sustain = -1;                                   // point index held until key-off, or -1
};

struct XmSample {
  std::string Name;
  std::vector<int16_t> Data;
  bool Loops = false;  // forward loop over [LoopStart, LoopStart + LoopLength)
  uint32_t LoopStart = 0, LoopLength = 0;  // in samples
  uint8_t Volume = 64;
  uint8_t Panning = 128;
  int8_t RelativeNote = 0;
  int8_t Finetune = 0;
};

struct XmInstrument {
  std::string Name;
  XmSample Sample;
  XmEnvelope VolumeEnvelope;  // unused when it has no points
  uint16_t Fadeout = 0;       // volume lost per tick after key-off
  uint8_t VibratoDepth = 0, VibratoRate = 0, VibratoSweep = 0;  // sine auto-vibrato
};

struct XmModule {
  std::string Name;
  int Channels = 0;
  int Speed = 6;   // ticks per row
  int Tempo = 125; // BPM: a tick lasts 2.5 / Tempo seconds
  std::vector<uint8_t> Orders;
  uint16_t RestartPosition = 0;
  std::vector<XmPattern> Patterns;
  std::vector<XmInstrument> Instruments;
};
