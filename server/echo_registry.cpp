/*
 * Issue checks the address's rate, draws a random hex value and stores it with its expiry in epoch
 * milliseconds, then perhaps sweeps. StoreRedeemed leaves checking and spending a value to the
 * store. A thread finding a sweep already running skips it instead of waiting.
 */
#include "echo_registry.h"

#include <cstdint>
#include <utility>

namespace score_server {
namespace {
int64_t Milliseconds(EchoRegistry::Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}
}  // namespace

EchoRegistry::EchoRegistry(ScoreStore& store, EchoPolicy policy, Now now)
    : store_(store),
      policy_(policy),
      now_(std::move(now)),
      limiter_(policy.ChecksPerSecond, policy.ChecksAtOnce) {}

std::optional<std::string> EchoRegistry::Issue(std::string_view address) {
  Clock::time_point now = now_();
  if (!limiter_.Allow(address, now)) return std::nullopt;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string value;
  {
    std::lock_guard guard(randomLock_);
    for (int word = 0; word < 4; ++word) {  // 128 bits from the system's generator
      uint32_t bits = random_();
      // Each word gives eight hex digits, lowest nibble first, so a value is always 32 characters.
      for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4) value += kHex[bits & 0xF];
    }
  }
  store_.IssueEcho({value, std::string(address), Milliseconds(now + policy_.Lifetime)},
                   policy_.PerAddress);
  SweepWhenDue(now);
  return value;
}

bool EchoRegistry::StoreRedeemed(std::string_view value, const ScoreEntry& entry) {
  // Expiry is judged by the same clock that Issue used to set it.
  return store_.AddRedeemed(value, Milliseconds(now_()), entry);
}

void EchoRegistry::SweepWhenDue(Clock::time_point now) {
  std::unique_lock guard(sweepLock_, std::try_to_lock);
  // lastSweep_ starts at the epoch, so the first value issued triggers a sweep.
  if (!guard || now - lastSweep_ < policy_.SweepEvery) return;
  try {
    // A full batch leaves more behind: the next value issued sweeps again.
    if (store_.SweepEchoes(Milliseconds(now), policy_.Capacity, policy_.SweepBatch) <
        policy_.SweepBatch)
      lastSweep_ = now;
  } catch (const StoreError&) {
    lastSweep_ = now;  // the value was issued; a later sweep catches up
  }
}

}  // namespace score_server
