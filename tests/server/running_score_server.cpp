#include "running_score_server.h"

#include <stdexcept>

RunningScoreServer::RunningScoreServer(uint16_t port, const std::string& database)
    : store_(database),
      echoes_(store_, score_server::EchoPolicy{.ChecksPerSecond = 0}),
      service_(store_, echoes_, score_server::PayloadSettingsFromBuild()),
      http_(service_, score_server::HttpLimits{4, 16}) {
  auto bound = http_.Bind("127.0.0.1", port);
  if (!bound) throw std::runtime_error("cannot bind the test score server");
  port_ = *bound;
  serving_ = std::thread([this] {
    http_.Serve();
    ended_.store(true);
  });
  // The listening socket already takes connections; wait until Stop can end the loop.
  while (!http_.Running() && !ended_.load()) std::this_thread::yield();
}

RunningScoreServer::~RunningScoreServer() {
  http_.Stop();
  serving_.join();
}
