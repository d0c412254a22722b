#pragma once
// An HttpClient that answers from a script and can hold a request until the
// test lets it go, to observe the submission while it is in flight.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "online/http_client.h"

class ScriptedHttpClient final : public HttpClient {
 public:
  void Answer(std::optional<std::string> reply) {
    std::lock_guard guard(lock_);
    replies_.push_back(std::move(reply));
  }
  // Requests wait inside Get until Release.
  void Hold() {
    std::lock_guard guard(lock_);
    held_ = true;
  }
  void Release() {
    std::lock_guard guard(lock_);
    held_ = false;
    changed_.notify_all();
  }
  void WaitForRequests(std::size_t n) {
    std::unique_lock guard(lock_);
    changed_.wait(guard, [&] { return urls_.size() >= n; });
  }
  std::vector<std::string> Urls() {
    std::lock_guard guard(lock_);
    return urls_;
  }
  std::size_t Finished() {
    std::lock_guard guard(lock_);
    return finished_;
  }

  std::optional<std::string> Get(const std::string& url) override {
    std::unique_lock guard(lock_);
    urls_.push_back(url);
    changed_.notify_all();
    changed_.wait(guard, [&] { return !held_; });
    std::optional<std::string> reply;
    if (!replies_.empty()) {
      reply = std::move(replies_.front());
      replies_.pop_front();
    }
    ++finished_;
    return reply;
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<std::optional<std::string>> replies_;
  std::vector<std::string> urls_;
  std::size_t finished_ = 0;
  bool held_ = false;
};
