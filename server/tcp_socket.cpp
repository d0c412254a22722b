/*
 * Wraps POSIX sockets for the server's non-blocking I/O. FileHandle owns one descriptor and hands
 * it on through Release, so only the last owner closes it. ListenTcp tries each resolved address
 * until one binds and listens, and reports the port actually bound. AcceptClient, ReceiveSome and
 * SendSome retry on EINTR and fold errno into a few outcomes (nullopt, failed, or an IoResult) for
 * a caller that polls. StopSending half-closes the write side.
 */
#include "tcp_socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace score_server {

FileHandle::~FileHandle() { Close(); }

// Self-move is skipped: Close followed by Release on the same object would close the descriptor
// and leave -1.
FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.Release();
  }
  return *this;
}

// The caller takes ownership; the handle is left at -1, so its destructor closes nothing.
int FileHandle::Release() {
  int fd = fd_;
  fd_ = -1;
  return fd;
}

void FileHandle::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::optional<Listener> ListenTcp(const std::string& host, uint16_t port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  // AI_NUMERICSERV tells getaddrinfo the port string is a number, so no service lookup is made.
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return std::nullopt;
  // The list is freed on every path out, including the return from inside the loop.
  std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);

  for (addrinfo* a = addresses.get(); a; a = a->ai_next) {
    // A socket that fails any later step is closed when it goes out of scope at continue.
    FileHandle socket(::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol));
    if (!socket) continue;
    int on = 1;
    // A restarted server takes its port back at once.
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(socket.Get(), a->ai_addr, a->ai_addrlen) != 0 || ::listen(socket.Get(), SOMAXCONN) != 0)
      continue;
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    // getsockname reports the port the system chose when port 0 was asked for.
    if (::getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&bound), &length) != 0) continue;
    // Any family other than IPv6 is read as IPv4.
    uint16_t boundPort = bound.ss_family == AF_INET6
                             ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                             : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    return Listener{std::move(socket), boundPort};
  }
  return std::nullopt;
}

std::optional<AcceptedClient> AcceptClient(const FileHandle& listener, bool& failed) {
  // Cleared first so a caller sees false on every path that does not set it.
  failed = false;
  for (;;) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    int fd = ::accept4(listener.Get(), reinterpret_cast<sockaddr*>(&peer), &length,
                       SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      // A connection that broke while it waited is simply skipped.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      // EAGAIN or EWOULDBLOCK means the queue is empty, the normal end of a drain; any other
      // error, such as running out of descriptors, sets failed.
      failed = errno != EAGAIN && errno != EWOULDBLOCK;
      return std::nullopt;
    }
    // From here the handle owns fd, so it is closed if the client is dropped.
    AcceptedClient client{FileHandle(fd), {}};
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    char text[INET6_ADDRSTRLEN] = {};
    const void* address = peer.ss_family == AF_INET6
                              ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(&peer)->sin6_addr)
                              : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(&peer)->sin_addr);
    // When inet_ntop fails, Address stays empty.
    if (::inet_ntop(peer.ss_family, address, text, sizeof text)) client.Address = text;
    return client;
  }
}

IoResult ReceiveSome(const FileHandle& socket, std::string& buffer, std::size_t most) {
  std::size_t had = buffer.size();
  // The buffer grows by most first so recv writes straight into it, then shrinks to what arrived:
  // had 10, most 4096 and 300 received leave a size of 310.
  buffer.resize(had + most);
  ssize_t n;
  do {
    n = ::recv(socket.Get(), buffer.data() + had, most, 0);
  } while (n < 0 && errno == EINTR);
  buffer.resize(had + (n > 0 ? static_cast<std::size_t>(n) : 0));
  if (n > 0) return IoResult::Done;
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return IoResult::WouldBlock;
  // n == 0 is the peer's FIN; any other error means the connection broke.
  return IoResult::Closed;
}

IoResult SendSome(const FileHandle& socket, std::string& pending) {
  ssize_t n;
  do {
    // MSG_NOSIGNAL makes a broken peer give EPIPE instead of raising SIGPIPE in the process.
    n = ::send(socket.Get(), pending.data(), pending.size(), MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
  if (n >= 0) {
    // A partial send drops only the bytes sent, leaving the rest at the front for the next call.
    pending.erase(0, static_cast<std::size_t>(n));
    return IoResult::Done;
  }
  if (errno == EAGAIN || errno == EWOULDBLOCK) return IoResult::WouldBlock;
  return IoResult::Closed;
}

void StopSending(const FileHandle& socket) { ::shutdown(socket.Get(), SHUT_WR); }

}  // namespace score_server
