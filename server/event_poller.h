#pragma once
// Waits for many sockets at once (epoll), and can be woken from another
// thread. Each watched socket carries a number the caller chooses.
#include <chrono>
#include <cstdint>
#include <vector>

#include "tcp_socket.h"

namespace score_server {

struct PollEvent {
  uint64_t Key = 0;
  bool Readable = false;  // also set when the peer hung up or the socket failed
  bool Writable = false;
};

enum class Interest { None, Read, Write };

class EventPoller {
 public:
  // Key reserved for Wake.
  static constexpr uint64_t kWakeKey = UINT64_MAX;

  EventPoller();
  explicit operator bool() const { return epoll_ && wake_; }

  bool Watch(const FileHandle& socket, uint64_t key, Interest interest);
  void Change(const FileHandle& socket, uint64_t key, Interest interest);
  void Forget(const FileHandle& socket);
  // Safe from any thread: makes the current or next Wait return with kWakeKey.
  void Wake();
  // The events ready within `timeout`.
  std::vector<PollEvent> Wait(std::chrono::milliseconds timeout);

 private:
  FileHandle epoll_;
  FileHandle wake_;
};

}  // namespace score_server
