// The real score server with hundreds of slow sockets open, trickling or
// silent, from one address and from many: a normal version check from
// another client is answered while they stay open, and each slow socket is
// held only until its request's deadline.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "raw_connection.h"
#include "running_score_server.h"

namespace {
using namespace std::chrono_literals;
const std::string kVersionCheck = "/cgi/version.pl?version&prg=Kelvaro";
// The start of a request that never ends.
const std::string kRequestStart = "GET " + kVersionCheck + " HTTP/1.1\r\nHost: x\r\nX-Slow: ";

std::string LoopbackAddress(int n) {
  return "127.0.1." + std::to_string(n % 250 + 1);
}

struct Flood {
  const char* what;
  int sockets;
  int addresses;  // the sockets are spread over this many loopback addresses
  bool trickle;   // one byte per socket every tenth of a second, or silence
};

class SlowClients : public ::testing::TestWithParam<Flood> {};

TEST_P(SlowClients, ANormalVersionCheckIsAnsweredWhileTheyStayOpen) {
  const Flood flood = GetParam();
  score_server::HttpLimits limits = RunningScoreServer::FourWorkers();
  // Deadlines far beyond the test: no slow socket is freed by one.
  limits.RequestTimeout = 10min;
  limits.IdleTimeout = 10min;
  RunningScoreServer server(0, ":memory:", limits);

  std::vector<RawConnection> slow;
  for (int i = 0; i < flood.sockets; ++i) {
    slow.emplace_back(server.Port(), LoopbackAddress(i % flood.addresses));
    ASSERT_TRUE(slow.back().Connected()) << i;
    if (flood.trickle) slow.back().Send(kRequestStart);
  }
  // Those over one address's cap are turned away at once with 503.
  const std::size_t perAddress = limits.MaxConnectionsPerAddress;
  const std::size_t admitted =
      std::min<std::size_t>(flood.sockets, perAddress * static_cast<std::size_t>(flood.addresses));
  for (std::size_t i = admitted; i < slow.size(); ++i)
    EXPECT_NE(slow[i].ReadUntilClosed(60s).find("HTTP/1.1 503"), std::string::npos) << i;

  std::atomic<bool> trickling{flood.trickle};
  std::thread trickler([&] {
    while (trickling.load()) {
      for (std::size_t i = 0; i < admitted; ++i) slow[i].Send("a");
      std::this_thread::sleep_for(100ms);
    }
  });

  httplib::Client client("127.0.0.1", server.Port());
  auto start = std::chrono::steady_clock::now();
  auto res = client.Get(kVersionCheck);
  auto took = std::chrono::steady_clock::now() - start;
  trickling.store(false);
  trickler.join();

  ASSERT_TRUE(res) << httplib::to_string(res.error());
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->body.rfind("OK|Kelvaro|1|", 0), 0u) << res->body;
  RecordProperty("answer_ms", std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  // Every admitted slow socket is still open and unanswered.
  for (std::size_t i = 0; i < admitted; ++i) EXPECT_TRUE(slow[i].QuietAndOpen()) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Floods, SlowClients,
    ::testing::Values(Flood{"trickling_from_one_address", 300, 1, true},
                      Flood{"silent_from_one_address", 300, 1, false},
                      Flood{"trickling_from_many_addresses", 300, 30, true},
                      Flood{"silent_from_many_addresses", 300, 30, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SlowClientDeadlines, ATrickleIsCutOffAtItsRequestDeadlineAndAnIdleConnectionEarly) {
  score_server::HttpLimits limits = RunningScoreServer::FourWorkers();
  limits.RequestTimeout = 1s;
  limits.IdleTimeout = 1s;
  RunningScoreServer server(0, ":memory:", limits);

  // A byte every tenth of a second keeps any per-byte timeout happy; within a
  // minute that is far below the header size limit, so only the deadline ends it.
  RawConnection trickle(server.Port());
  ASSERT_TRUE(trickle.Send(kRequestStart));
  std::string heard;
  auto give_up = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < give_up && trickle.Send("a")) {
    heard += trickle.ReadUntil("\r\n\r\n", 100ms);
    if (!heard.empty()) break;
  }
  EXPECT_EQ(heard.rfind("HTTP/1.1 408", 0), 0u) << heard;
  EXPECT_EQ(trickle.ReadUntilClosed(60s).find("HTTP"), std::string::npos);

  // Kept alive after its answer, a connection that sends nothing more is closed.
  RawConnection idle(server.Port());
  ASSERT_TRUE(idle.Send("GET " + kVersionCheck + " HTTP/1.1\r\nHost: x\r\n\r\n"));
  std::string answer = idle.ReadUntilClosed(60s);
  EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answer;
  EXPECT_NE(answer.find("Connection: keep-alive"), std::string::npos) << answer;
}
}  // namespace
