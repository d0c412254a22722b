#include "shell/records.h"

#include <algorithm>

#include "engine/binary_record.h"
#include "engine/cp866.h"
#include "engine/program_folder.h"

TShortText TShortText::From(std::string_view cp866) {
  TShortText t;
  t.Length = static_cast<uint8_t>(std::min(cp866.size(), Capacity));
  std::copy_n(cp866.begin(), t.Length, t.Chars.begin());
  return t;
}

std::string TShortText::Text() const {
  return std::string(Chars.data(), std::min<size_t>(Length, Capacity));
}

namespace {
void PutShortText(TRecordWriter& w, size_t at, const TShortText& t) {
  w.U8(at, t.Length);
  w.Bytes(at + 1, t.Chars.data(), TShortText::Capacity);
}
TShortText GetShortText(const uint8_t* bytes) {
  TShortText t;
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
  w.U16(14, BossKey);
  w.U8(16, BossShift);
  w.U8(17, BossAlt);
  w.U8(18, BossCtrl);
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

TRecordTable TRecordTable::Defaults() {
  TRecordTable t;
  for (size_t i = 0; i < Count; ++i) {
    t.Entries[i].Name = TShortText::From(Cp866("ВАНЯ"));
    t.Entries[i].Score = static_cast<int32_t>(1000 - 100 * i);
  }
  return t;
}

std::vector<uint8_t> TRecordTable::Encode() const {
  TRecordWriter w(Size);
  for (size_t i = 0; i < Count; ++i) {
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

std::optional<TSettings> ReadSettings(const TProgramFolder& folder) {
  auto bytes = folder.ReadFile(SavedFileNames::Settings);
  if (!bytes || bytes->size() < TSettings::Size) return std::nullopt;
  return TSettings::Decode(bytes->data());
}

std::optional<TRecordTable> ReadRecords(const TProgramFolder& folder) {
  auto bytes = folder.ReadFile(SavedFileNames::Records);
  if (!bytes || bytes->size() < TRecordTable::Size) return std::nullopt;
  return TRecordTable::Decode(bytes->data());
}

std::optional<TRestartRecord> ReadRestartRecord(const TProgramFolder& folder) {
  auto bytes = folder.ReadFile(SavedFileNames::Restart);
  if (!bytes || bytes->size() < TRestartRecord::Size) return std::nullopt;
  TRestartRecord record;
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
