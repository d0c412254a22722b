#pragma once
// A plain TCP connection to a loopback server, from a chosen loopback source
// address, for tests that must send exactly what a client sends: partial
// requests, trickles, pipelined requests.
#include <chrono>
#include <cstdint>
#include <string>

class RawConnection {
 public:
  RawConnection(uint16_t port, const std::string& fromAddress = "127.0.0.1");
  ~RawConnection();
  RawConnection(RawConnection&& other) noexcept;
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  RawConnection& operator=(RawConnection&&) = delete;

  bool Connected() const { return fd_ >= 0; }
  // False when the server has closed or reset the connection.
  bool Send(const std::string& bytes);
  // Everything the server sends until it closes, or until `limit` passes.
  std::string ReadUntilClosed(std::chrono::milliseconds limit);
  // Reads until `text` has arrived, the server closes, or `limit` passes.
  std::string ReadUntil(const std::string& text, std::chrono::milliseconds limit);
  // True when the server has neither sent anything nor closed: nothing to read yet.
  bool QuietAndOpen();

 private:
  int fd_ = -1;
};
