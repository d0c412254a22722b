#pragma once
// The few socket operations the HTTP front needs, non-blocking, so the rest
// of the server speaks in these terms and not in system calls.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace score_server {

// Owns one file descriptor; closes it when dropped.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle();
  FileHandle(FileHandle&& other) noexcept : fd_(other.Release()) {}
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  int Get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int Release();
  void Close();

 private:
  int fd_ = -1;
};

struct Listener {
  FileHandle Socket;
  uint16_t Port = 0;
};

// A non-blocking listening socket on host:port (port 0 picks a free one);
// nullopt when the address cannot be used.
std::optional<Listener> ListenTcp(const std::string& host, uint16_t port);

struct AcceptedClient {
  FileHandle Socket;    // non-blocking
  std::string Address;  // the peer's IP address as text
};

// The next waiting connection; nullopt when none is waiting or, with
// `failed` set, when the system refused one (out of descriptors).
std::optional<AcceptedClient> AcceptClient(const FileHandle& listener, bool& failed);

enum class IoResult { Done, WouldBlock, Closed };

// Appends what has arrived (up to `most` bytes) to `buffer`. Closed: the peer
// ended its side or the connection broke.
IoResult ReceiveSome(const FileHandle& socket, std::string& buffer, std::size_t most);
// Sends from `pending` and drops what was sent. Closed: the connection broke.
IoResult SendSome(const FileHandle& socket, std::string& pending);
// Tells the peer nothing more comes (FIN), while its bytes can still be read.
void StopSending(const FileHandle& socket);

}  // namespace score_server
