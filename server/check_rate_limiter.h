#pragma once
// How often one client address may ask for a version check: a token bucket
// per address. The buckets live in a fixed table indexed by a keyed hash of
// the address, so no number of addresses grows it; two addresses sharing a
// bucket share its allowance, and the key is random so nobody can aim at
// another client's bucket.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace score_server {

class CheckRateLimiter {
 public:
  using Clock = std::chrono::system_clock;

  // `perSecond` checks a second on average, `burst` at once; 0 per second
  // lets everything through.
  CheckRateLimiter(double perSecond, double burst, std::size_t buckets = 4096);

  bool Allow(std::string_view address, Clock::time_point now);

 private:
  struct Bucket {
    double Tokens = 0;
    Clock::time_point Last{};
  };

  const double perSecond_;
  const double burst_;
  std::string key_;
  std::mutex lock_;
  std::vector<Bucket> buckets_;
};

}  // namespace score_server
