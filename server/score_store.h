#pragma once
// Where accepted results and the single-use echo values live. The server
// speaks only to this interface: SQLite for one process, PostgreSQL for any
// number of processes sharing the results and the values.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace score_server {

struct ScoreEntry {
  std::string Name;     // UTF-8
  std::string Country;  // UTF-8
  int32_t Score = 0;
  int64_t Time = 0;  // seconds since 1970-01-01 UTC
};

// Times of echo values are wall-clock milliseconds since 1970, so that
// every server process sharing a database agrees on them.
struct EchoGrant {
  std::string Value;
  std::string Address;  // the client that asked for it
  int64_t ExpiresMs = 0;
};

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The schema a store creates on first start; a database made by a later
// server is refused rather than guessed at.
inline constexpr int kSchemaVersion = 1;

class ScoreStore {
 public:
  virtual ~ScoreStore() = default;
  // Every operation throws StoreError when the database fails, and then
  // changes nothing.
  virtual void Add(const ScoreEntry& entry) = 0;
  // Highest scores first; equal scores in the order they arrived.
  virtual std::vector<ScoreEntry> Best(std::size_t limit) = 0;

  // Keeps the value, then drops that address's oldest values beyond
  // `perAddress`, so a flood from one client costs only its own values.
  virtual void IssueEcho(const EchoGrant& grant, std::size_t perAddress) = 0;
  // In one transaction: spends the value if it is live at `nowMs` and
  // stores the result. False (nothing changed) for a value unknown, spent
  // or expired.
  virtual bool AddRedeemed(std::string_view echo, int64_t nowMs, const ScoreEntry& entry) = 0;
  // Drops at most `batch` values: expired ones, and the oldest beyond the
  // newest `keep`. Returns how many went.
  virtual std::size_t SweepEchoes(int64_t nowMs, std::size_t keep, std::size_t batch) = 0;
};

}  // namespace score_server
