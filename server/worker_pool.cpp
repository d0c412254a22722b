/*
 * Runs posted jobs on a fixed set of threads that share one queue under lock_. Post wakes one
 * thread; Finish sets finishing_ and wakes all of them. A thread returns only when finishing_ is
 * set and the queue is empty, so jobs already queued still run.
 */
#include "worker_pool.h"

#include <utility>

namespace score_server {

WorkerPool::WorkerPool(std::size_t threads) {
  // A request for zero threads still gets one, so posted jobs have a thread to run them.
  if (threads == 0) threads = 1;
  threads_.reserve(threads);
  for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() { Finish(); }

void WorkerPool::Post(std::function<void()> job) {
  {
    std::lock_guard guard(lock_);
    jobs_.push_back(std::move(job));
  }
  jobReady_.notify_one();
}

void WorkerPool::Finish() {
  {
    std::lock_guard guard(lock_);
    finishing_ = true;
  }
  jobReady_.notify_all();
  for (std::thread& t : threads_) t.join();
  // Clearing the list lets the destructor's call to Finish join nothing after an explicit Finish.
  threads_.clear();
}

void WorkerPool::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock guard(lock_);
      jobReady_.wait(guard, [this] { return !jobs_.empty() || finishing_; });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // The job runs outside the lock, so other threads can take jobs meanwhile.
    job();
  }
}

}  // namespace score_server
