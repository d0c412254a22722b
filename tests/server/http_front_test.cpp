// The HTTP front with a handler of the test's own: keep-alive and pipelined
// requests, HEAD, the server's refusals, a failing handler, and a graceful stop.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "http_front.h"
#include "raw_connection.h"

namespace {
using namespace std::chrono_literals;
using score_server::HttpFront;
using score_server::HttpLimits;
using score_server::HttpRequest;
using score_server::HttpResponse;

// A front on a free loopback port whose handler echoes the path and the
// client's address; "/throw" fails and "/hold" waits until released.
class HttpFrontTest : public ::testing::Test {
 protected:
  HttpFrontTest() {
    // Port 0 lets the system pick a free port. A failed bind leaves port_ at 0, which the
    // pipelining test asserts against. Serve runs on its own thread and its result is kept in
    // served_.
    port_ = front_.Bind("127.0.0.1", 0).value_or(0);
    serving_ = std::thread([this] { served_ = front_.Serve(); });
  }
  ~HttpFrontTest() override {
    // The held request is let go before the front is stopped and the serving thread joined.
    Release();
    front_.Stop();
    serving_.join();
  }

  HttpResponse Handle(const HttpRequest& request) {
    if (request.Path == "/throw") throw std::runtime_error("handler failed");
    if (request.Path == "/hold") {
      std::unique_lock guard(lock_);
      held_ = true;
      changed_.notify_all();
      // The worker thread blocks here until Release sets released_; held_ tells the waiting test
      // that the request reached the handler.
      changed_.wait(guard, [this] { return released_; });
    }
    return {200, request.Path + " from " + request.ClientAddress};
  }
  void WaitUntilHeld() {
    std::unique_lock guard(lock_);
    // Fails the test if the held request has not reached the handler within 60 s.
    ASSERT_TRUE(changed_.wait_for(guard, 60s, [this] { return held_; }));
  }
  void Release() {
    std::lock_guard guard(lock_);
    released_ = true;
    changed_.notify_all();
  }

  // Two worker threads, and at most three requests per keep-alive connection, which the pipelining
  // test counts on.
  static HttpLimits Limits() {
    HttpLimits limits;
    limits.Threads = 2;
    limits.KeepAliveMaxRequests = 3;
    return limits;
  }

  // The handler uses the fixture's lock and flags; all members are constructed before the
  // constructor body starts serving.
  HttpFront front_{[this](const HttpRequest& r) { return Handle(r); }, Limits()};
  uint16_t port_ = 0;
  bool served_ = false;
  std::thread serving_;
  std::mutex lock_;
  std::condition_variable changed_;
  bool held_ = false;
  bool released_ = false;
};

std::string Get(const std::string& path, const std::string& method = "GET") {
  return method + " " + path + " HTTP/1.1\r\nHost: x\r\n\r\n";
}

TEST_F(HttpFrontTest, PipelinedRequestsAreAnsweredInOrderUpToTheKeepAliveLimit) {
  ASSERT_NE(port_, 0);
  RawConnection c(port_, "127.0.0.7");
  ASSERT_TRUE(c.Send(Get("/a") + Get("/b", "HEAD") + Get("/c") + Get("/d")));
  const std::string all = c.ReadUntilClosed(60s);
  const std::string body = "/a from 127.0.0.7";
  EXPECT_EQ(all.rfind("HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                          std::to_string(body.size()) + "\r\nConnection: keep-alive\r\n\r\n" + body,
                      0),
            0u)
      << all;
  // HEAD: the headers of the answer, no body.
  EXPECT_NE(all.find("Content-Length: 17\r\nConnection: keep-alive\r\n\r\nHTTP/1.1 200 OK"), std::string::npos);
  // The HEAD request gets headers only, so its path never appears as a body.
  EXPECT_EQ(all.find("/b from"), std::string::npos);
  // The third request is the last on this connection; the fourth is never read.
  EXPECT_NE(all.find("Connection: close\r\n\r\n/c from 127.0.0.7"), std::string::npos) << all;
  // After the third answer closes the connection, the fourth request is never answered.
  EXPECT_EQ(all.find("/d"), std::string::npos);
}

TEST_F(HttpFrontTest, RefusalsAndFailuresAreAnsweredAndTheConnectionClosed) {
  struct Case {
    std::string sent;
    std::string answer;
  };
  const Case cases[] = {
      {"GET /throw HTTP/1.1\r\nConnection: close\r\n\r\n", "HTTP/1.1 500 Internal Server Error\r\n"},
      {"GET /" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n", "HTTP/1.1 431 "},
      {"POST / HTTP/1.1\r\nContent-Length: 5000\r\n\r\n", "HTTP/1.1 413 "},
      {"BAD\r\n\r\n", "HTTP/1.1 400 "},
  };
  for (const Case& c : cases) {
    RawConnection connection(port_);
    ASSERT_TRUE(connection.Send(c.sent));
    std::string answer = connection.ReadUntilClosed(60s);
    EXPECT_EQ(answer.rfind(c.answer, 0), 0u) << answer.substr(0, 80);
    EXPECT_NE(answer.find("Connection: close"), std::string::npos) << answer.substr(0, 80);
    EXPECT_EQ(answer.find("handler failed"), std::string::npos);
  }
}

TEST_F(HttpFrontTest, StopFinishesTheRequestInFlightAndTakesNoMore) {
  RawConnection inFlight(port_);
  ASSERT_TRUE(inFlight.Send(Get("/hold")));
  WaitUntilHeld();
  RawConnection unfinished(port_);
  ASSERT_TRUE(unfinished.Send("GET /half"));
  RawConnection idle(port_);

  // Stop runs on another thread and is joined before the held request is released, so Stop returns
  // while that request is still in flight.
  std::thread stopper([this] { front_.Stop(); });
  stopper.join();
  // The unfinished request and the idle connection are closed, unanswered.
  EXPECT_EQ(unfinished.ReadUntilClosed(60s), "");
  EXPECT_EQ(idle.ReadUntilClosed(60s), "");
  // The front still counts as running while the held request is being handled.
  EXPECT_TRUE(front_.Running());

  Release();
  std::string answer = inFlight.ReadUntilClosed(60s);
  EXPECT_NE(answer.find("Connection: close\r\n\r\n/hold from 127.0.0.1"), std::string::npos) << answer;
  serving_.join();
  EXPECT_TRUE(served_);
  EXPECT_FALSE(front_.Running());
  // Once Serve has returned, the port no longer accepts connections.
  EXPECT_FALSE(RawConnection(port_).Connected());
  // serving_ has already been joined; a fresh empty thread keeps the destructor's join valid.
  serving_ = std::thread([] {});
}
}  // namespace
