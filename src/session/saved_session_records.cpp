/*
 * Turns each saved-session record into its fixed-size byte block and back, writing every field at
 * a set offset through TRecordWriter and reading it through TRecordReader. Each Decode reads
 * exactly the offsets its Encode writes, so moving a field means changing both and checking that
 * it still ends within Size. Extended values take ten bytes, booleans one, and counters and
 * indices four. DecodeRecords and EncodeRecords in the header chain these blocks into whole files.
 */
#include "session/saved_session_records.h"

#include <algorithm>

namespace {

void Flag(TRecordWriter& out, size_t at, bool value) { out.U8(at, value ? 1 : 0); }
// Any nonzero byte reads as true, so a flag byte always decodes to a plain bool.
bool Flag(const TRecordReader& in, size_t at) { return in.U8(at) != 0; }

}  // namespace

std::vector<uint8_t> TGameRecord::Encode() const {
  TRecordWriter out(Size);
  out.I32(0, Level);
  out.I32(4, Score);
  out.I32(8, RecordRank);
  out.I32(12, Lives);
  out.U8(16, PlayerName.Length);
  out.Bytes(17, PlayerName.Chars.data(), TShortText::Capacity);
  // Three positions of eight bytes each, with x at 28 + 8i and y at 32 + 8i. For i = 2 that writes
  // 44 and 48, so the last position ends at 52, where UfoCounter starts.
  for (size_t i = 0; i < BackdropPos.size(); ++i) {
    out.F32(28 + 8 * i, BackdropPos[i].x);
    out.F32(32 + 8 * i, BackdropPos[i].y);
  }
  out.I32(52, UfoCounter);
  out.I32(56, WalkOutCounter);
  Flag(out, 60, HeroShown);
  Flag(out, 61, Intro);
  Flag(out, 62, Rewinding);
  Flag(out, 63, Stopped);
  Flag(out, 64, TimeUp);
  out.Extended(72, TimeUpTimer);
  // TimeUpTimer fills bytes 72 to 81, so this flag sits right after it.
  Flag(out, 82, LevelDone);
  out.Extended(88, LevelDoneTimer);
  out.Extended(104, TimeLeft);
  out.Extended(120, TimeTotal);
  out.Extended(136, SnowFreeze);
  return out.Bytes();
}

TGameRecord TGameRecord::Decode(const TRecordReader& in) {
  TGameRecord r;
  r.Level = in.I32(0);
  r.Score = in.I32(4);
  r.RecordRank = in.I32(8);
  r.Lives = in.I32(12);
  // The length is clamped to the buffer, so a damaged byte such as 255 cannot make the name claim
  // more characters than it holds.
  r.PlayerName.Length = std::min<uint8_t>(in.U8(16), TShortText::Capacity);
  for (size_t i = 0; i < TShortText::Capacity; ++i) r.PlayerName.Chars[i] = static_cast<char>(in.U8(17 + i));
  for (size_t i = 0; i < r.BackdropPos.size(); ++i) r.BackdropPos[i] = Vec2f{in.F32(28 + 8 * i), in.F32(32 + 8 * i)};
  r.UfoCounter = in.I32(52);
  r.WalkOutCounter = in.I32(56);
  r.HeroShown = Flag(in, 60);
  r.Intro = Flag(in, 61);
  r.Rewinding = Flag(in, 62);
  r.Stopped = Flag(in, 63);
  r.TimeUp = Flag(in, 64);
  r.TimeUpTimer = in.Extended(72);
  r.LevelDone = Flag(in, 82);
  r.LevelDoneTimer = in.Extended(88);
  r.TimeLeft = in.Extended(104);
  r.TimeTotal = in.Extended(120);
  r.SnowFreeze = in.Extended(136);
  return r;
}

std::vector<uint8_t> THeroRecord::Encode() const {
  TRecordWriter out(Size);
  out.Extended(0, X);
  out.Extended(10, Y);
  out.Extended(24, HalfHeight);
  out.Extended(34, HalfWidth);
  out.I32(44, JumpCounter);
  out.I32(48, ScrollPos);
  out.I32(52, ScrollLimit);
  Flag(out, 56, Delivering);
  out.Extended(64, Reserved);
  out.Extended(80, StandHeight);
  // 101 slots of four bytes starting at 92 end at 496, where DemutatorKind begins. Unused slots
  // carry the -1 that SaveSession fills them with.
  for (size_t i = 0; i < CarriedSlots; ++i) out.I32(92 + 4 * i, Carried[i]);
  out.I32(496, DemutatorKind);
  out.I32(500, DemutatorIndex);
  return out.Bytes();
}

THeroRecord THeroRecord::Decode(const TRecordReader& in) {
  THeroRecord r;
  r.X = in.Extended(0);
  r.Y = in.Extended(10);
  r.HalfHeight = in.Extended(24);
  r.HalfWidth = in.Extended(34);
  r.JumpCounter = in.I32(44);
  r.ScrollPos = in.I32(48);
  r.ScrollLimit = in.I32(52);
  r.Delivering = Flag(in, 56);
  r.Reserved = in.Extended(64);
  r.StandHeight = in.Extended(80);
  for (size_t i = 0; i < CarriedSlots; ++i) r.Carried[i] = in.I32(92 + 4 * i);
  r.DemutatorKind = in.I32(496);
  r.DemutatorIndex = in.I32(500);
  return r;
}

std::vector<uint8_t> TPlatformRecord::Encode() const {
  TRecordWriter out(Size);
  out.Extended(0, X);
  out.Extended(10, Y);
  out.Extended(24, HalfHeight);
  out.Extended(34, HalfWidth);
  // All 32 bits are kept here; the loader uses only the low byte.
  out.I32(44, BlockCount);
  Flag(out, 48, Moving);
  Flag(out, 49, MovingRight);
  out.I32(52, SwingRange);
  out.I32(56, SwingCounter);
  return out.Bytes();
}

TPlatformRecord TPlatformRecord::Decode(const TRecordReader& in) {
  TPlatformRecord r;
  r.X = in.Extended(0);
  r.Y = in.Extended(10);
  r.HalfHeight = in.Extended(24);
  r.HalfWidth = in.Extended(34);
  r.BlockCount = in.I32(44);
  r.Moving = Flag(in, 48);
  r.MovingRight = Flag(in, 49);
  r.SwingRange = in.I32(52);
  r.SwingCounter = in.I32(56);
  return r;
}

std::vector<uint8_t> TFreakRecord::Encode() const {
  TRecordWriter out(Size);
  // Kind takes one byte, and the positions start at 8, not at 1.
  out.U8(0, Kind);
  out.Extended(8, X);
  out.Extended(18, Y);
  Flag(out, 28, Removed);
  Flag(out, 29, IsCarried);
  return out.Bytes();
}

TFreakRecord TFreakRecord::Decode(const TRecordReader& in) {
  TFreakRecord r;
  r.Kind = in.U8(0);
  r.X = in.Extended(8);
  r.Y = in.Extended(18);
  r.Removed = Flag(in, 28);
  r.IsCarried = Flag(in, 29);
  return r;
}

std::vector<uint8_t> TEnemyRecord::Encode() const {
  TRecordWriter out(Size);
  out.U8(0, Kind);
  out.Extended(8, X);
  out.Extended(18, Y);
  Flag(out, 28, Dead);
  out.I32(32, PlatformIndex);
  return out.Bytes();
}

TEnemyRecord TEnemyRecord::Decode(const TRecordReader& in) {
  TEnemyRecord r;
  r.Kind = in.U8(0);
  r.X = in.Extended(8);
  r.Y = in.Extended(18);
  r.Dead = Flag(in, 28);
  r.PlatformIndex = in.I32(32);
  return r;
}
