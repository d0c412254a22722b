#pragma once
// The command line of kelvaro-score-server.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "server_settings.h"

namespace score_server {

struct ServerOptions {
  ListenAddress Address;   // from the build's base URL unless --host / --port
  std::string Database = "scores.sqlite";
  std::size_t Threads = 16;
  bool ShowHelp = false;
  std::string Error;  // non-empty when the command line is unusable
};

ServerOptions ParseServerOptions(const std::vector<std::string>& args,
                                 const std::string& buildBaseUrl);

std::string ServerUsage();

}  // namespace score_server
