#pragma once
// Where accepted results live. The server speaks only to this interface, so
// another database can take SQLite's place.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace score_server {

struct ScoreEntry {
  std::string Name;     // UTF-8
  std::string Country;  // UTF-8
  int32_t Score = 0;
  int64_t Time = 0;  // seconds since 1970-01-01 UTC
};

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScoreStore {
 public:
  virtual ~ScoreStore() = default;
  // Both throw StoreError when the database fails.
  virtual void Add(const ScoreEntry& entry) = 0;
  // Highest scores first; equal scores in the order they arrived.
  virtual std::vector<ScoreEntry> Best(std::size_t limit) = 0;
};

}  // namespace score_server
