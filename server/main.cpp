// kelvaro-score-server: the game's online score table.
#include <chrono>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "build_settings.h"
#include "echo_registry.h"
#include "open_score_store.h"
#include "postgres_score_store.h"
#include "score_http_server.h"
#include "score_service.h"
#include "server_options.h"
#include "sqlite_score_store.h"
#include "stop_signals.h"

namespace {
using namespace score_server;

int Import(const ServerOptions& options) {
  // One connection is enough, because ImportOnce runs the whole import on a single lease.
  PostgresScoreStore store(options.Database, 1);
  std::size_t moved = store.ImportOnce(options.Import, [&](const auto& each) {
    // This lambda is the source ImportOnce calls inside its transaction; it passes the import file
    // and ImportOnce's per-result callback to ReadSqliteResults.
    ReadSqliteResults(options.Import, each);
  });
  std::cout << "kelvaro-score-server: moved " << moved << " results from " << options.Import
            << " into " << Redacted(options.Database) << std::endl;
  return 0;
}

int Serve(const ServerOptions& options) {
  std::unique_ptr<ScoreStore> store = OpenScoreStore(options.Database, options.Threads);
  EchoPolicy policy;
  policy.ChecksPerSecond = static_cast<double>(options.ChecksPerSecond);
  // The second allowance is five times the per-second rate, so 10 checks per second allow 50.
  policy.ChecksAtOnce = 5.0 * static_cast<double>(options.ChecksPerSecond);
  policy.PerAddress = options.ValuesPerAddress;
  EchoRegistry echoes(*store, policy);
  ScoreService service(*store, echoes, PayloadSettingsFromBuild());
  HttpLimits limits;
  limits.Threads = options.Threads;
  limits.MaxConnectionsPerAddress = options.ConnectionsPerAddress;
  ScoreHttpServer server(service, limits);
  StopSignals signals;  // before the server starts its threads; ends before the server goes

  // Bind yields the port it bound, or nothing on failure, which ends the program with status 1.
  auto port = server.Bind(options.Address.Host, options.Address.Port);
  if (!port) {
    std::cerr << "kelvaro-score-server: cannot listen on " << options.Address.Host << ':'
              << options.Address.Port << '\n';
    return 1;
  }
  // Stop lets the requests in hand finish; the store closes after Serve returns.
  signals.Watch([&server](const char* signal) {
    std::cout << "kelvaro-score-server: " << signal << ", stopping" << std::endl;
    server.Stop();
  });
  std::cout << "kelvaro-score-server: listening on http://" << options.Address.Host << ':' << *port
            << "/ (results in " << Redacted(options.Database) << ")" << std::endl;
  // Serve's result decides the exit status: true gives 0, false gives 1.
  return server.Serve() ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  // The program name in argv[0] is left out of the arguments.
  std::vector<std::string> args(argv + 1, argv + argc);
  ServerOptions options = ParseServerOptions(args, kelvaro::build::ScoreServer);
  if (options.ShowHelp) {
    std::cout << ServerUsage();
    return 0;
  }
  if (options.ShowVersion) {
    std::cout << "kelvaro-score-server " << kelvaro::build::Version << '\n';
    return 0;
  }
  // Option errors exit with status 2 after the usage text; help and version are answered before
  // errors are looked at.
  if (!options.Error.empty()) {
    std::cerr << "kelvaro-score-server: " << options.Error << '\n' << ServerUsage();
    return 2;
  }
  try {
    // A non-empty Import path runs the one-off import instead of the server, and an exception from
    // either path ends with its message and status 1.
    return options.Import.empty() ? Serve(options) : Import(options);
  } catch (const std::exception& e) {
    std::cerr << "kelvaro-score-server: " << e.what() << '\n';
    return 1;
  }
}
