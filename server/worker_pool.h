#pragma once
// The threads that answer whole requests. Connections are read elsewhere, so
// a job here never waits on a client; each connection has at most one job
// queued, so the connection cap bounds the queue.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace score_server {

class WorkerPool {
 public:
  explicit WorkerPool(std::size_t threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Post(std::function<void()> job);
  // Runs every job already posted, then ends the threads.
  void Finish();

 private:
  void Work();

  std::mutex lock_;
  std::condition_variable jobReady_;
  std::deque<std::function<void()>> jobs_;
  bool finishing_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace score_server
