#pragma once
// The three small files beside the program: the settings (data\settings.dat,
// 20 bytes), the ten best results (data\records.dat, 160 bytes) and the
// one-shot restart record (data\boss.dat, 6 bytes). Fixed-size little-endian
// records with no header.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TProgramFolder;

// A length byte (0..10) and 10 CP866 character bytes.
struct TShortText {
  static constexpr size_t Capacity = 10;
  uint8_t Length = 0;
  std::array<char, Capacity> Chars{};

  static TShortText From(std::string_view cp866);
  // The text as CP866 bytes; a length byte above 10 reads as 10.
  std::string Text() const;
  bool operator==(const TShortText&) const = default;
};

// A name the name entry can produce: at most 10 of the letters its keys type.
bool IsTypedName(const TShortText& name);

struct TSettings {
  static constexpr size_t Size = 20;
  uint8_t WindowMode = 1;  // 1 in a window, 0 full screen
  uint8_t Sound = 1;
  uint8_t Music = 1;
  TShortText Country;
  uint16_t BossKey = 88;  // F12
  uint8_t BossShift = 0, BossAlt = 0, BossCtrl = 0;
  uint8_t Reserved = 0;

  std::vector<uint8_t> Encode() const;
  static TSettings Decode(const uint8_t* bytes);  // Size bytes
  // What the game itself writes: the mode, sound and music bytes are 0 or 1.
  bool Valid() const;
  bool operator==(const TSettings&) const = default;
};

struct TRecordEntry {
  TShortText Name;
  uint8_t Reserved = 0;
  int32_t Score = 0;
  bool operator==(const TRecordEntry&) const = default;
};

struct TRecordTable {
  static constexpr size_t Size = 160;
  static constexpr size_t Count = 10;
  std::array<TRecordEntry, Count> Entries{};  // best first

  static TRecordTable Defaults();  // "ВАНЯ" 1000, 900, ... 100
  std::vector<uint8_t> Encode() const;
  static TRecordTable Decode(const uint8_t* bytes);  // Size bytes
  // What the game itself writes: names of at most 10 letters that the name
  // entry can type, and scores of 0 or more from the best down.
  bool Valid() const;
  bool operator==(const TRecordTable&) const = default;
};

struct TRestartRecord {
  static constexpr size_t Size = 6;
  // 0 kind, 1 state, 2 menu mode, 3 restarted (in memory only), 4 open play
  // link, 5 open records page.
  std::array<uint8_t, Size> Bytes{};
  uint8_t Kind() const { return Bytes[0]; }
  bool Restarted() const { return Bytes[3] != 0; }
};

namespace SavedFileNames {
inline constexpr const char* Settings = "data\\settings.dat";
inline constexpr const char* Records = "data\\records.dat";
inline constexpr const char* Restart = "data\\boss.dat";
}  // namespace SavedFileNames

// Readers: a missing, short, unreadable or damaged file counts as missing.
std::optional<TSettings> ReadSettings(const TProgramFolder& folder);
std::optional<TRecordTable> ReadRecords(const TProgramFolder& folder);
std::optional<TRestartRecord> ReadRestartRecord(const TProgramFolder& folder);
// Writers replace the file atomically; false when it could not be written.
bool WriteSettings(const TProgramFolder& folder, const TSettings& settings);
bool WriteRecords(const TProgramFolder& folder, const TRecordTable& records);
bool WriteRestartRecord(const TProgramFolder& folder, const TRestartRecord& record);
