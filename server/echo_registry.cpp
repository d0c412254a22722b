#include "echo_registry.h"

#include <cstdint>
#include <utility>

namespace score_server {

EchoRegistry::EchoRegistry(std::chrono::seconds lifetime, std::size_t capacity, Now now)
    : lifetime_(lifetime), capacity_(capacity > 0 ? capacity : 1), now_(std::move(now)) {}

std::string EchoRegistry::Issue() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::lock_guard guard(lock_);
  std::string value;
  for (int word = 0; word < 4; ++word) {  // 128 bits from the system's generator
    uint32_t bits = random_();
    for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4) value += kHex[bits & 0xF];
  }
  Clock::time_point now = now_();
  Forget(now, capacity_ - 1);
  live_[value] = now;
  issued_.emplace_back(now, value);
  return value;
}

bool EchoRegistry::Redeem(const std::string& value) {
  std::lock_guard guard(lock_);
  Forget(now_(), capacity_);
  return live_.erase(value) == 1;
}

void EchoRegistry::Forget(Clock::time_point now, std::size_t keep) {
  // Values redeemed already stay in issued_ until their turn comes; they no
  // longer match anything in live_.
  while (!issued_.empty() &&
         (now - issued_.front().first >= lifetime_ || issued_.size() > keep)) {
    auto& [when, value] = issued_.front();
    auto it = live_.find(value);
    if (it != live_.end() && it->second == when) live_.erase(it);
    issued_.pop_front();
  }
}

}  // namespace score_server
