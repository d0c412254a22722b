#pragma once
// The single-use values the version check hands out and a submission must
// echo: random, accepted once, forgotten after their lifetime. They live in
// the store, so every server process sharing a database accepts the values
// of the others and a restart keeps them.
//
// The number kept is bounded, and shared fairly: one address holds at most
// `PerAddress` values (its own oldest go first) and may ask only so often,
// so a flood from one client costs that client's values, never another's.
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "check_rate_limiter.h"
#include "score_store.h"

namespace score_server {

struct EchoPolicy {
  std::chrono::seconds Lifetime{300};
  std::size_t Capacity = 65536;  // live values in all
  std::size_t PerAddress = 64;   // live values of one client address
  double ChecksPerSecond = 20;   // per client address, on average; 0: no limit
  double ChecksAtOnce = 100;     // per client address, in a burst
  std::chrono::milliseconds SweepEvery{1000};
  std::size_t SweepBatch = 1000;  // values dropped by one sweep at most
};

class EchoRegistry {
 public:
  using Clock = std::chrono::system_clock;
  using Now = std::function<Clock::time_point()>;

  EchoRegistry(ScoreStore& store, EchoPolicy policy = {}, Now now = Clock::now);

  // A fresh value for `address`, or nullopt when that address asks faster
  // than the policy allows. Throws StoreError.
  std::optional<std::string> Issue(std::string_view address);
  // Stores the result when `value` is live, spending the value in the same
  // transaction: false (nothing stored) for a value unknown, spent or
  // expired. Throws StoreError, and then the value stays good.
  bool StoreRedeemed(std::string_view value, const ScoreEntry& entry);
  std::chrono::seconds Lifetime() const { return policy_.Lifetime; }

 private:
  void SweepWhenDue(Clock::time_point now);

  ScoreStore& store_;
  const EchoPolicy policy_;
  const Now now_;
  CheckRateLimiter limiter_;
  std::mutex randomLock_;
  std::random_device random_;
  std::mutex sweepLock_;
  Clock::time_point lastSweep_{};
};

}  // namespace score_server
