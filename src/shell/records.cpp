/*
 * Encodes, decodes and checks the fixed-size settings, records and restart files, and reads or
 * writes them through the program folder. Each reader takes at most the record's size from the
 * file, rejects a shorter read, decodes it and runs Valid, so a damaged file yields nullopt. The
 * restart record is copied raw, with no check.
 */
#include "shell/records.h"

#include <algorithm>

#include "engine/binary_record.h"
#include "engine/cp866.h"
#include "engine/program_folder.h"
#include "menus/key_names.h"

TShortText TShortText::From(std::string_view cp866) {
  TShortText t;
  // Longer input is cut: a 12-byte name keeps its first 10 bytes and gets Length 10.
  t.Length = static_cast<uint8_t>(std::min(cp866.size(), Capacity));
  std::copy_n(cp866.begin(), t.Length, t.Chars.begin());
  return t;
}

std::string TShortText::Text() const {
  // A length byte read from a file may exceed 10; it is clamped here so Chars is never overrun.
  return std::string(Chars.data(), std::min<size_t>(Length, Capacity));
}

namespace {
void PutShortText(TRecordWriter& w, size_t at, const TShortText& t) {
  w.U8(at, t.Length);
  // All 10 character bytes are written whatever Length is, so each text field is a fixed 11 bytes.
  w.Bytes(at + 1, t.Chars.data(), TShortText::Capacity);
}
TShortText GetShortText(const uint8_t* bytes) {
  TShortText t;
  // The length byte is kept unclamped; Text and IsTypedName deal with values above 10.
  t.Length = bytes[0];
  std::copy_n(bytes + 1, TShortText::Capacity, t.Chars.begin());
  return t;
}
}  // namespace

std::vector<uint8_t> TSettings::Encode() const {
  TRecordWriter w(Size);
  w.U8(0, WindowMode);
  w.U8(1, Sound);
  w.U8(2, Music);
  PutShortText(w, 3, Country);
  // Country fills bytes 3 to 13, so the key code starts at 14.
  w.U16(14, BossKey);
  w.U8(16, BossShift);
  w.U8(17, BossAlt);
  w.U8(18, BossCtrl);
  // Byte 19 is written as 0 whatever Reserved holds; Decode still keeps the byte it reads.
  w.U8(19, 0);
  return w.Bytes();
}

TSettings TSettings::Decode(const uint8_t* bytes) {
  TRecordReader r(bytes, Size);
  TSettings s;
  s.WindowMode = r.U8(0);
  s.Sound = r.U8(1);
  s.Music = r.U8(2);
  s.Country = GetShortText(bytes + 3);
  s.BossKey = r.U16(14);
  s.BossShift = r.U8(16);
  s.BossAlt = r.U8(17);
  s.BossCtrl = r.U8(18);
  s.Reserved = r.U8(19);
  return s;
}

bool TSettings::Valid() const {
  auto flag = [](uint8_t byte) { return byte <= 1; };
  return flag(WindowMode) && flag(Sound) && flag(Music);
}

namespace {
// A character some letter key types into a name.
bool Typable(char c) {
  // Each character is checked against the one-letter names of all text keys among codes 1 to 255.
  for (int32_t code = 1; code <= 255; ++code)
    if (IsTextKey(code))
      if (const auto letter = KeyName(code); letter && letter->size() == 1 && (*letter)[0] == c) return true;
  return false;
}

}  // namespace

bool IsTypedName(const TShortText& name) {
  // Checked before Text, which would otherwise clamp an oversized length and hide it.
  if (name.Length > TShortText::Capacity) return false;
  const std::string text = name.Text();
  return std::all_of(text.begin(), text.end(), Typable);
}

bool TRecordTable::Valid() const {
  for (size_t i = 0; i < Count; ++i) {
    const TRecordEntry& entry = Entries[i];
    if (!IsTypedName(entry.Name) || entry.Score < 0) return false;
    // Scores may repeat but must never rise from one entry to the next.
    if (i > 0 && entry.Score > Entries[i - 1].Score) return false;
  }
  return true;
}

TRecordTable TRecordTable::Defaults() {
  TRecordTable t;
  for (size_t i = 0; i < Count; ++i) {
    t.Entries[i].Name = TShortText::From(Cp866("ВАНЯ"));
    // Entry 0 gets 1000 and entry 9 gets 100.
    t.Entries[i].Score = static_cast<int32_t>(1000 - 100 * i);
  }
  return t;
}

std::vector<uint8_t> TRecordTable::Encode() const {
  TRecordWriter w(Size);
  for (size_t i = 0; i < Count; ++i) {
    // Each entry is 16 bytes: name at 0 to 10, reserved at 11, score at 12 to 15; ten entries fill
    // 160.
    size_t at = 16 * i;
    PutShortText(w, at, Entries[i].Name);
    w.U8(at + 11, Entries[i].Reserved);
    w.I32(at + 12, Entries[i].Score);
  }
  return w.Bytes();
}

TRecordTable TRecordTable::Decode(const uint8_t* bytes) {
  TRecordReader r(bytes, Size);
  TRecordTable t;
  for (size_t i = 0; i < Count; ++i) {
    size_t at = 16 * i;
    t.Entries[i].Name = GetShortText(bytes + at);
    t.Entries[i].Reserved = r.U8(at + 11);
    t.Entries[i].Score = r.I32(at + 12);
  }
  return t;
}

// Each reader takes its record's bytes and no more, however long the file.
std::optional<TSettings> ReadSettings(const TProgramFolder& folder) {
  auto bytes = folder.ReadPrefix(SavedFileNames::Settings, TSettings::Size);
  // A file shorter than the record is treated as missing rather than padded.
  if (!bytes || bytes->size() < TSettings::Size) return std::nullopt;
  const TSettings settings = TSettings::Decode(bytes->data());
  if (!settings.Valid()) return std::nullopt;
  return settings;
}

std::optional<TRecordTable> ReadRecords(const TProgramFolder& folder) {
  auto bytes = folder.ReadPrefix(SavedFileNames::Records, TRecordTable::Size);
  if (!bytes || bytes->size() < TRecordTable::Size) return std::nullopt;
  const TRecordTable records = TRecordTable::Decode(bytes->data());
  if (!records.Valid()) return std::nullopt;
  return records;
}

std::optional<TRestartRecord> ReadRestartRecord(const TProgramFolder& folder) {
  auto bytes = folder.ReadPrefix(SavedFileNames::Restart, TRestartRecord::Size);
  if (!bytes || bytes->size() < TRestartRecord::Size) return std::nullopt;
  TRestartRecord record;
  // No validity check here; the caller interprets the kind and state bytes.
  std::copy_n(bytes->begin(), TRestartRecord::Size, record.Bytes.begin());
  return record;
}

bool WriteSettings(const TProgramFolder& folder, const TSettings& settings) {
  return folder.WriteFileAtomic(SavedFileNames::Settings, settings.Encode());
}

bool WriteRecords(const TProgramFolder& folder, const TRecordTable& records) {
  return folder.WriteFileAtomic(SavedFileNames::Records, records.Encode());
}

bool WriteRestartRecord(const TProgramFolder& folder, const TRestartRecord& record) {
  return folder.WriteFileAtomic(SavedFileNames::Restart,
                                std::vector<uint8_t>(record.Bytes.begin(), record.Bytes.end()));
}
