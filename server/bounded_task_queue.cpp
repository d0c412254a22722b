#include "bounded_task_queue.h"

#include <utility>

namespace score_server {

BoundedTaskQueue::BoundedTaskQueue(std::size_t threads, std::size_t maxQueued)
    : maxQueued_(maxQueued > 0 ? maxQueued : 1) {
  if (threads == 0) threads = 1;
  threads_.reserve(threads);
  for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

BoundedTaskQueue::~BoundedTaskQueue() { shutdown(); }

void BoundedTaskQueue::enqueue(std::function<void()> fn) {
  std::unique_lock guard(lock_);
  roomReady_.wait(guard, [this] { return jobs_.size() < maxQueued_ || stopping_; });
  // Every job owns an accepted socket that only running it closes, so even
  // during shutdown the job is queued; the workers drain the queue before
  // they stop.
  jobs_.push_back(std::move(fn));
  jobReady_.notify_one();
}

void BoundedTaskQueue::shutdown() {
  {
    std::lock_guard guard(lock_);
    if (stopping_ && threads_.empty()) return;
    stopping_ = true;
  }
  jobReady_.notify_all();
  roomReady_.notify_all();
  for (std::thread& t : threads_) t.join();
  threads_.clear();
}

void BoundedTaskQueue::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock guard(lock_);
      jobReady_.wait(guard, [this] { return !jobs_.empty() || stopping_; });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    roomReady_.notify_one();
    job();
  }
}

}  // namespace score_server
