#pragma once
// The single-use values the version check hands out and a submission must
// echo: random, accepted once, forgotten after their lifetime. The number
// kept is bounded, so a flood of version checks costs the oldest values,
// not memory.
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <unordered_map>

namespace score_server {

class EchoRegistry {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;

  EchoRegistry(std::chrono::seconds lifetime, std::size_t capacity, Now now = Clock::now);

  std::string Issue();
  // True once for a value issued within its lifetime.
  bool Redeem(const std::string& value);
  std::chrono::seconds Lifetime() const { return lifetime_; }

 private:
  // Drops expired values, then the oldest until at most `keep` remain.
  void Forget(Clock::time_point now, std::size_t keep);

  const std::chrono::seconds lifetime_;
  const std::size_t capacity_;
  const Now now_;
  std::mutex lock_;
  std::random_device random_;
  std::unordered_map<std::string, Clock::time_point> live_;
  std::deque<std::pair<Clock::time_point, std::string>> issued_;  // oldest first
};

}  // namespace score_server
