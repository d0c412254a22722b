// Raw bytes sent to the score server over a real connection, as any client
// on the network could: the server answers with HTTP or closes, never fails
// inside (its exception handler's 500), and stores only valid results.
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cp1251_capitals.h"
#include "echo_registry.h"
#include "harness/fuzz_check.h"
#include "score_http_server.h"
#include "score_service.h"
#include "sqlite_score_store.h"
#include "targets/fuzz_targets.h"

namespace {
using namespace score_server;

// An in-memory SQLite store that checks every result it is asked to keep.
class TCheckedStore final : public ScoreStore {
 public:
  void Add(const ScoreEntry& entry) override {
    Check(entry);
    inner_.Add(entry);
  }
  std::vector<ScoreEntry> Best(std::size_t limit) override { return inner_.Best(limit); }
  void IssueEcho(const EchoGrant& grant, std::size_t perAddress) override {
    inner_.IssueEcho(grant, perAddress);
  }
  bool AddRedeemed(std::string_view echo, int64_t nowMs, const ScoreEntry& entry) override {
    Check(entry);
    return inner_.AddRedeemed(echo, nowMs, entry);
  }
  std::size_t SweepEchoes(int64_t nowMs, std::size_t keep, std::size_t batch) override {
    return inner_.SweepEchoes(nowMs, keep, batch);
  }

 private:
  static void Check(const ScoreEntry& entry) {
    FUZZ_CHECK(entry.Score >= 0 && entry.Name.size() <= 20 && entry.Country.size() <= 20);
  }
  SqliteScoreStore inner_{":memory:"};
};

// One server for the whole fuzzing process, on a free loopback port.
class TServerUnderTest {
 public:
  TServerUnderTest()
      : echoes_(store_, EchoPolicy{.ChecksPerSecond = 0}),
        service_(store_, echoes_, PayloadSettingsFromBuild()),
        server_(service_, Limits()) {
    port_ = server_.Bind("127.0.0.1", 0).value_or(0);
    FUZZ_CHECK(port_ != 0);
    thread_ = std::thread([this] { server_.Serve(); });
    while (!server_.Running()) std::this_thread::yield();
  }
  ~TServerUnderTest() {
    server_.Stop();
    thread_.join();
  }
  uint16_t Port() const { return port_; }

 private:
  static HttpLimits Limits() {
    HttpLimits limits;
    limits.Threads = 2;
    limits.RequestTimeout = std::chrono::seconds(1);
    limits.IdleTimeout = std::chrono::seconds(1);
    limits.WriteTimeout = std::chrono::seconds(1);
    return limits;
  }
  TCheckedStore store_;
  EchoRegistry echoes_;
  ScoreService service_;
  ScoreHttpServer server_;
  uint16_t port_ = 0;
  std::thread thread_;
};

// Sends the bytes, ends the sending side and reads until the server closes.
std::string Exchange(uint16_t port, const uint8_t* data, size_t size) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  FUZZ_CHECK(fd >= 0);
  timeval timeout{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string reply;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    size_t sent = 0;
    while (sent < size) {
      const ssize_t n = ::send(fd, data + sent, size - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
    char buffer[4096];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return reply;
}
}  // namespace

void FuzzScoreRequest(const uint8_t* data, size_t size) {
  static TServerUnderTest server;
  const std::string reply = Exchange(server.Port(), data, size);
  if (reply.empty()) return;
  FUZZ_CHECK(reply.rfind("HTTP/1.1 ", 0) == 0);
  FUZZ_CHECK(reply.find("ERROR|internal") == std::string::npos);
}
