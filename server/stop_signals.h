#pragma once
// SIGTERM and SIGINT as a request to stop: a thread of its own waits for
// them (sigwait) and calls the handler there, outside any signal context,
// so the handler may stop the server and let the store close normally.
#include <atomic>
#include <functional>
#include <thread>

namespace score_server {

class StopSignals {
 public:
  // Blocks both signals in the calling thread and in every thread it starts
  // afterwards: make this before any other thread.
  StopSignals();
  // Ends the waiting thread if no signal came.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Starts waiting; `onStop` runs once, on the waiting thread, with the signal's name.
  void Watch(std::function<void(const char*)> onStop);

 private:
  std::atomic<bool> closing_{false};
  std::thread waiter_;
};

}  // namespace score_server
