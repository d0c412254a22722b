#include "running_score_server.h"

#include <stdexcept>

RunningScoreServer::RunningScoreServer(uint16_t port, const std::string& database,
                                       score_server::HttpLimits limits)
    : store_(database),
      echoes_(store_, score_server::EchoPolicy{.ChecksPerSecond = 0}),
      service_(store_, echoes_, score_server::PayloadSettingsFromBuild()),
      http_(service_, limits) {
  auto bound = http_.Bind("127.0.0.1", port);
  if (!bound) throw std::runtime_error("cannot bind the test score server");
  port_ = *bound;
  // The listening socket takes connections from here on; a Stop at any time ends the loop.
  serving_ = std::thread([this] { http_.Serve(); });
}

RunningScoreServer::~RunningScoreServer() {
  http_.Stop();
  serving_.join();
}
