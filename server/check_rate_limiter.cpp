/*
 * Allow refills a bucket lazily from the time since its last use, then spends one token if a whole
 * one is there. One mutex guards the whole table.
 */
#include "check_rate_limiter.h"

#include <algorithm>
#include <functional>
#include <random>

namespace score_server {

// Buckets start full, so a new address gets its whole burst at once. A burst below 1 is raised to
// 1, so a token can always be reached.
CheckRateLimiter::CheckRateLimiter(double perSecond, double burst, std::size_t buckets)
    : perSecond_(std::max(perSecond, 0.0)),
      burst_(std::max(burst, 1.0)),
      buckets_(std::max<std::size_t>(buckets, 1), Bucket{burst_, {}}) {
  std::random_device random;
  for (int i = 0; i < 4; ++i) key_ += std::to_string(random()) + ":";
}

bool CheckRateLimiter::Allow(std::string_view address, Clock::time_point now) {
  if (perSecond_ == 0) return true;
  std::string keyed = key_;
  keyed += address;
  std::size_t slot = std::hash<std::string>{}(keyed) % buckets_.size();

  std::lock_guard guard(lock_);
  Bucket& b = buckets_[slot];
  // A clock set back refills nothing.
  double elapsed = std::max(std::chrono::duration<double>(now - b.Last).count(), 0.0);
  // With 20 per second and 0.5 tokens, 0.05 s later the bucket holds 1.5: allowed, leaving 0.5.
  b.Tokens = std::min(burst_, b.Tokens + elapsed * perSecond_);
  b.Last = std::max(b.Last, now);
  if (b.Tokens < 1) return false;
  b.Tokens -= 1;
  return true;
}

}  // namespace score_server
