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
  std::string Database = "scores.sqlite";  // a file (SQLite) or a postgresql:// URI
  std::size_t Threads = 16;
  std::size_t ChecksPerSecond = 20;  // per client address; 0: no limit
  std::size_t ValuesPerAddress = 64;
  std::size_t ConnectionsPerAddress = 32;  // a reverse proxy in front needs more
  std::string Import;  // an SQLite file whose results move into --db, then the program ends
  bool ShowHelp = false;
  bool ShowVersion = false;
  std::string Error;  // non-empty when the command line is unusable
};

ServerOptions ParseServerOptions(const std::vector<std::string>& args,
                                 const std::string& buildBaseUrl);

std::string ServerUsage();

// True for a libpq URI (postgresql:// or postgres://); anything else names an SQLite file.
bool IsPostgresUri(const std::string& database);

// The database as a log line may show it: any password in a URI replaced by "***".
std::string Redacted(const std::string& database);

}  // namespace score_server
