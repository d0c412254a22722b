#pragma once
// The five files that carry a running level across a restart: one record in
// data\game.dat and data\hero.dat, one record per object in data\platforms.dat,
// data\freaks.dat and data\enemies.dat. Fixed-size little-endian records
// without a header; the `extended` values are the 10-byte x87 format.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/binary_record.h"
#include "engine/engine.h"
#include "shell/records.h"

namespace SavedSessionFiles {
inline constexpr const char* Game = "data\\game.dat";
inline constexpr const char* Hero = "data\\hero.dat";
inline constexpr const char* Platforms = "data\\platforms.dat";
inline constexpr const char* Freaks = "data\\freaks.dat";
inline constexpr const char* Enemies = "data\\enemies.dat";
}  // namespace SavedSessionFiles

struct TGameRecord {
  static constexpr size_t Size = 152;
  int32_t Level = 0;
  int32_t Score = 0;
  int32_t RecordRank = 0;
  int32_t Lives = 0;
  TShortText PlayerName;
  std::array<Vec2f, 3> BackdropPos{};
  int32_t UfoCounter = 0;
  int32_t WalkOutCounter = 0;
  bool HeroShown = false, Intro = false, Rewinding = false, Stopped = false, TimeUp = false;
  extended TimeUpTimer = 0;
  bool LevelDone = false;
  extended LevelDoneTimer = 0, TimeLeft = 0, TimeTotal = 0, SnowFreeze = 0;

  std::vector<uint8_t> Encode() const;
  static TGameRecord Decode(const TRecordReader& in);
};

struct THeroRecord {
  static constexpr size_t Size = 504;
  static constexpr size_t CarriedSlots = 101;
  extended X = 0, Y = 0, HalfHeight = 0, HalfWidth = 0;
  int32_t JumpCounter = 0;
  int32_t ScrollPos = 0;
  int32_t ScrollLimit = 0;
  bool Delivering = false;
  extended Reserved = 0;
  extended StandHeight = 0;
  std::array<int32_t, CarriedSlots> Carried{};  // freak indices in carrying order, -1 unused
  int32_t DemutatorKind = 0;
  int32_t DemutatorIndex = 0;

  std::vector<uint8_t> Encode() const;
  static THeroRecord Decode(const TRecordReader& in);
};

struct TPlatformRecord {
  static constexpr size_t Size = 64;
  extended X = 0, Y = 0, HalfHeight = 0, HalfWidth = 0;
  int32_t BlockCount = 0;
  bool Moving = false, MovingRight = false;
  int32_t SwingRange = 0;
  int32_t SwingCounter = 0;

  std::vector<uint8_t> Encode() const;
  static TPlatformRecord Decode(const TRecordReader& in);
};

struct TFreakRecord {
  static constexpr size_t Size = 32;
  uint8_t Kind = 0;  // 1 hedgehog, 2 caterpillar, 3 fish, 4 snail
  extended X = 0, Y = 0;
  bool Removed = false, IsCarried = false;

  std::vector<uint8_t> Encode() const;
  static TFreakRecord Decode(const TRecordReader& in);
};

struct TEnemyRecord {
  static constexpr size_t Size = 40;
  uint8_t Kind = 0;  // 1..4: TEnemy1..TEnemy4
  extended X = 0, Y = 0;
  bool Dead = false;
  int32_t PlatformIndex = 0;

  std::vector<uint8_t> Encode() const;
  static TEnemyRecord Decode(const TRecordReader& in);
};

// The records of a whole file; nullopt when its size is not a whole number of
// records (a file cut short).
template <typename Record>
std::optional<std::vector<Record>> DecodeRecords(const std::vector<uint8_t>& bytes) {
  if (bytes.size() % Record::Size != 0) return std::nullopt;
  std::vector<Record> records;
  records.reserve(bytes.size() / Record::Size);
  for (size_t at = 0; at < bytes.size(); at += Record::Size)
    records.push_back(Record::Decode(TRecordReader(bytes.data() + at, Record::Size)));
  return records;
}

template <typename Record>
std::vector<uint8_t> EncodeRecords(const std::vector<Record>& records) {
  std::vector<uint8_t> bytes;
  bytes.reserve(records.size() * Record::Size);
  for (const Record& record : records) {
    const std::vector<uint8_t> one = record.Encode();
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  return bytes;
}
