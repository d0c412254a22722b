/*
 * Serializes an XmModule into XM bytes in one pass. EncodeXm first checks module-wide limits. It
 * then writes the fixed header with the order table padded to 256 entries, then every pattern and
 * every instrument in order. Each pattern is packed into its own buffer so its byte size can
 * precede it. Each instrument is followed by one sample header and its delta-coded 16-bit data. A
 * broken limit throws std::invalid_argument instead of returning bytes.
 */
#include "audio/xm_writer.h"

#include <stdexcept>

#include "audio/byte_writer.h"

namespace {
// Fields from the size field through tempo take 20 bytes (4 + 8 × 2), and the 256-entry order
// table brings the total to 276.
constexpr uint32_t kHeaderSize = 276;      // from the field itself to the end of the order table
constexpr uint32_t kPatternHeaderSize = 9;
constexpr uint32_t kInstrumentHeaderSize = 263;
// Sample length, loop start and loop length take 4 bytes each, six single bytes follow, and the
// name takes 22: 40 in all.
constexpr uint32_t kSampleHeaderSize = 40;
constexpr size_t kMaxOrders = 256;
constexpr size_t kMaxEnvelopePoints = 12;

void Check(bool ok, const char* what) {
  if (!ok) throw std::invalid_argument(what);
}

// A cell in the packed form: a flag byte naming the fields that follow, or
// all five bytes when that would not be shorter.
void WriteCell(ByteWriter& w, const XmCell& c) {
  const uint8_t fields[] = {c.Note, c.Instrument, c.Volume, c.Effect, c.Param};
  uint8_t mask = 0;
  int present = 0;
  for (int i = 0; i < 5; ++i) {
    if (fields[i]) {
      mask |= static_cast<uint8_t>(1u << i);
      ++present;
    }
  }
  // A flag byte plus five fields would be six bytes, so a full cell is written raw. For a cell
  // with only note 49 and instrument 1, the mask is 0x03 and the bytes are 0x83, 49, 1. An empty
  // cell becomes the single byte 0x80.
  if (present == 5) {
    for (uint8_t f : fields) w.U8(f);
    return;
  }
  w.U8(0x80 | mask);
  for (int i = 0; i < 5; ++i)
    if (fields[i]) w.U8(fields[i]);
}

void WritePattern(ByteWriter& w, const XmPattern& p, int channels) {
  Check(p.Channels == channels, "pattern channel count differs from the module's");
  Check(p.Rows >= 1 && p.Rows <= 256, "pattern rows out of range");
  // The packed size must be written before the data, so cells go to a scratch buffer first.
  ByteWriter data;
  for (const XmCell& c : p.Cells) {
    Check(c.Note <= XmCell::kKeyOff, "note out of range");
    WriteCell(data, c);
  }
  // The packed size is stored as a 16-bit field.
  Check(data.Size() <= 0xFFFF, "pattern too large");
  w.U32(kPatternHeaderSize);
  w.U8(0);  // packing type
  w.U16(static_cast<uint16_t>(p.Rows));
  w.U16(static_cast<uint16_t>(data.Size()));
  for (uint8_t b : data.Take()) w.U8(b);
}

void WriteEnvelopePoints(ByteWriter& w, const XmEnvelope& e) {
  Check(e.Points.size() <= kMaxEnvelopePoints, "too many envelope points");
  // Always writes 12 slots (48 bytes); unused points are zero-filled.
  for (size_t i = 0; i < kMaxEnvelopePoints; ++i) {
    w.U16(i < e.Points.size() ? e.Points[i].first : 0);
    w.U16(i < e.Points.size() ? e.Points[i].second : 0);
  }
}

void WriteInstrument(ByteWriter& w, const XmInstrument& ins) {
  const XmSample& s = ins.Sample;
  const XmEnvelope& env = ins.VolumeEnvelope;
  const size_t start = w.Size();
  w.U32(kInstrumentHeaderSize);
  w.FixedText(ins.Name, 22);
  w.U8(0);   // type
  w.U16(1);  // samples
  w.U32(kSampleHeaderSize);
  // The 96-byte note-to-sample map is all zeros, so every note maps to the instrument's only
  // sample.
  w.Zeros(96);  // every note plays sample 0
  WriteEnvelopePoints(w, env);
  WriteEnvelopePoints(w, XmEnvelope{});  // panning: none
  w.U8(static_cast<uint8_t>(env.Points.size()));
  w.U8(0);
  // A sustain of -1 is written as 0, and bit 1 of the type byte stays clear, so the 0 is ignored.
  w.U8(static_cast<uint8_t>(env.Sustain < 0 ? 0 : env.Sustain));
  w.U8(0);  // volume loop start
  w.U8(0);  // volume loop end
  w.U8(0);  // panning sustain, loop start, loop end
  w.U8(0);
  w.U8(0);
  // Bit 0 turns the volume envelope on and bit 1 adds sustain; sustain is only flagged when there
  // are points.
  uint8_t volumeType = env.Points.empty() ? 0 : 1;
  if (!env.Points.empty() && env.Sustain >= 0) volumeType |= 2;
  w.U8(volumeType);
  w.U8(0);  // panning type
  w.U8(0);  // vibrato type: sine
  w.U8(ins.VibratoSweep);
  w.U8(ins.VibratoDepth);
  w.U8(ins.VibratoRate);
  w.U16(ins.Fadeout);
  // The fields above come to 241 bytes, so 22 zero bytes pad the header to 263. Fields added above
  // must keep the total at or under 263, because the subtraction is unsigned.
  w.Zeros(kInstrumentHeaderSize - (w.Size() - start));

  // A loop must be non-empty and lie within the data. Lengths are then stored in bytes, so each
  // sample count is doubled.
  Check(!s.Loops || (s.LoopLength > 0 && s.LoopStart + s.LoopLength <= s.Data.size()), "bad sample loop");
  w.U32(static_cast<uint32_t>(s.Data.size() * 2));  // lengths in bytes
  w.U32(s.Loops ? s.LoopStart * 2 : 0);
  w.U32(s.Loops ? s.LoopLength * 2 : 0);
  w.U8(s.Volume);
  w.U8(static_cast<uint8_t>(s.Finetune));
  w.U8(static_cast<uint8_t>((s.Loops ? 1 : 0) | 0x10));  // forward loop, 16-bit
  w.U8(s.Panning);
  w.U8(static_cast<uint8_t>(s.RelativeNote));
  w.U8(0);
  w.FixedText(s.Name, 22);

  // Each stored value is the difference from the previous sample, in wrapping 16-bit arithmetic.
  // For data {100, 90}, the stored values are 100 then 0xFFF6 (−10).
  int16_t previous = 0;  // samples are stored as differences
  for (int16_t v : s.Data) {
    w.U16(static_cast<uint16_t>(static_cast<uint16_t>(v) - static_cast<uint16_t>(previous)));
    previous = v;
  }
}
}  // namespace

std::vector<uint8_t> EncodeXm(const XmModule& m) {
  // All limits are checked before any byte is written. Each order entry must index an existing
  // pattern.
  Check(m.Channels >= 1 && m.Channels <= 32, "channel count out of range");
  Check(!m.Orders.empty() && m.Orders.size() <= kMaxOrders, "order count out of range");
  Check(m.RestartPosition < m.Orders.size(), "restart position past the orders");
  Check(!m.Patterns.empty() && m.Patterns.size() <= 256, "pattern count out of range");
  Check(m.Instruments.size() <= 128, "too many instruments");
  for (uint8_t o : m.Orders) Check(o < m.Patterns.size(), "order names a missing pattern");

  ByteWriter w;
  w.Text("Extended Module: ");
  w.FixedText(m.Name, 20);
  w.U8(0x1A);
  w.FixedText("Kelvaro assetgen", 20);
  w.U16(0x0104);
  w.U32(kHeaderSize);
  w.U16(static_cast<uint16_t>(m.Orders.size()));
  w.U16(m.RestartPosition);
  w.U16(static_cast<uint16_t>(m.Channels));
  w.U16(static_cast<uint16_t>(m.Patterns.size()));
  w.U16(static_cast<uint16_t>(m.Instruments.size()));
  w.U16(1);  // linear frequency table
  w.U16(static_cast<uint16_t>(m.Speed));
  w.U16(static_cast<uint16_t>(m.Tempo));
  // Unused order slots are padded with pattern 0 up to the fixed 256 entries.
  for (size_t i = 0; i < kMaxOrders; ++i) w.U8(i < m.Orders.size() ? m.Orders[i] : 0);

  // Patterns must precede instruments in the file.
  for (const XmPattern& p : m.Patterns) WritePattern(w, p, m.Channels);
  for (const XmInstrument& ins : m.Instruments) WriteInstrument(w, ins);
  return w.Take();
}
