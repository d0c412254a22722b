#include "stop_signals.h"

#include <pthread.h>
#include <signal.h>

#include <utility>

namespace score_server {
namespace {
sigset_t StopSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  return set;
}
}  // namespace

StopSignals::StopSignals() {
  sigset_t set = StopSet();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

StopSignals::~StopSignals() {
  if (!waiter_.joinable()) return;
  closing_ = true;
  // Wakes the waiter with a signal that is blocked everywhere, so it can
  // only reach sigwait.
  pthread_kill(waiter_.native_handle(), SIGTERM);
  waiter_.join();
}

void StopSignals::Watch(std::function<void(const char*)> onStop) {
  waiter_ = std::thread([this, onStop = std::move(onStop)] {
    sigset_t set = StopSet();
    int signal = 0;
    while (sigwait(&set, &signal) != 0) {
    }
    if (!closing_) onStop(signal == SIGINT ? "SIGINT" : "SIGTERM");
  });
}

}  // namespace score_server
