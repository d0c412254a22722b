/*
 * Holds one epoll instance and an eventfd registered under kWakeKey. Wake adds to the eventfd's
 * counter, making it readable so a Wait returns. Wait reads the counter back to zero so the next
 * Wait blocks again. Watch, Change and Forget map an Interest to epoll flags and tag each socket
 * with the caller's key.
 */
#include "event_poller.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace score_server {
namespace {
uint32_t Events(Interest interest) {
  switch (interest) {
    case Interest::Read: return EPOLLIN | EPOLLRDHUP;
    case Interest::Write: return EPOLLOUT;
    case Interest::None: break;
  }
  return 0;
}
}  // namespace

EventPoller::EventPoller()
    : epoll_(::epoll_create1(EPOLL_CLOEXEC)), wake_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  // The wake descriptor is registered only when both handles test true, the same test operator
  // bool makes.
  if (epoll_ && wake_) Watch(wake_, kWakeKey, Interest::Read);
}

bool EventPoller::Watch(const FileHandle& socket, uint64_t key, Interest interest) {
  epoll_event event{};
  event.events = Events(interest);
  event.data.u64 = key;
  return ::epoll_ctl(epoll_.Get(), EPOLL_CTL_ADD, socket.Get(), &event) == 0;
}

void EventPoller::Change(const FileHandle& socket, uint64_t key, Interest interest) {
  epoll_event event{};
  event.events = Events(interest);
  event.data.u64 = key;
  ::epoll_ctl(epoll_.Get(), EPOLL_CTL_MOD, socket.Get(), &event);
}

void EventPoller::Forget(const FileHandle& socket) {
  ::epoll_ctl(epoll_.Get(), EPOLL_CTL_DEL, socket.Get(), nullptr);
}

void EventPoller::Wake() {
  uint64_t one = 1;
  [[maybe_unused]] ssize_t n = ::write(wake_.Get(), &one, sizeof one);
}

std::vector<PollEvent> EventPoller::Wait(std::chrono::milliseconds timeout) {
  epoll_event ready[256];
  // At most 256 events per call. Watches are level-triggered, so sockets still ready come back in
  // the next Wait. A failed epoll_wait returns -1, which yields an empty list.
  int n = ::epoll_wait(epoll_.Get(), ready, 256, static_cast<int>(timeout.count()));
  std::vector<PollEvent> events;
  for (int i = 0; i < n; ++i) {
    if (ready[i].data.u64 == kWakeKey) {
      uint64_t count = 0;
      [[maybe_unused]] ssize_t r = ::read(wake_.Get(), &count, sizeof count);
    }
    const uint32_t e = ready[i].events;
    events.push_back({ready[i].data.u64, (e & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0,
                      (e & (EPOLLOUT | EPOLLHUP | EPOLLERR)) != 0});
  }
  return events;
}

}  // namespace score_server
