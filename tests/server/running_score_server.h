#pragma once
// A real score server on a loopback port, serving from its own thread for
// the length of a test. Results go to an in-memory database unless a file is
// named. Every test client shares one address, so checks are not rate-limited.
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "echo_registry.h"
#include "score_http_server.h"
#include "score_service.h"
#include "sqlite_score_store.h"

class RunningScoreServer {
 public:
  // Port 0 picks a free port.
  explicit RunningScoreServer(uint16_t port = 0, const std::string& database = ":memory:",
                              score_server::HttpLimits limits = FourWorkers());
  static score_server::HttpLimits FourWorkers() {
    score_server::HttpLimits limits;
    limits.Threads = 4;
    return limits;
  }
  ~RunningScoreServer();
  RunningScoreServer(const RunningScoreServer&) = delete;
  RunningScoreServer& operator=(const RunningScoreServer&) = delete;

  uint16_t Port() const { return port_; }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  score_server::ScoreStore& Store() { return store_; }

 private:
  score_server::SqliteScoreStore store_;
  score_server::EchoRegistry echoes_;
  score_server::ScoreService service_;
  score_server::ScoreHttpServer http_;
  uint16_t port_ = 0;
  std::thread serving_;
};
