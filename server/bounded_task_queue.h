#pragma once
// The HTTP server's worker pool: a fixed number of threads and a bounded
// queue of accepted connections. When the queue is full the accepting
// thread waits, so further clients wait in the kernel's listen backlog
// instead of in memory.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace score_server {

class BoundedTaskQueue final : public httplib::TaskQueue {
 public:
  BoundedTaskQueue(std::size_t threads, std::size_t maxQueued);
  ~BoundedTaskQueue() override;

  void enqueue(std::function<void()> fn) override;
  void shutdown() override;

 private:
  void Work();

  const std::size_t maxQueued_;
  std::mutex lock_;
  std::condition_variable jobReady_;
  std::condition_variable roomReady_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace score_server
