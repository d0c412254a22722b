// kelvaro-score-server: the game's online score table.
#include <chrono>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "build_settings.h"
#include "echo_registry.h"
#include "score_http_server.h"
#include "score_service.h"
#include "server_options.h"
#include "sqlite_score_store.h"

int main(int argc, char** argv) {
  using namespace score_server;
  std::vector<std::string> args(argv + 1, argv + argc);
  ServerOptions options = ParseServerOptions(args, kelvaro::build::ScoreServer);
  if (options.ShowHelp) {
    std::cout << ServerUsage();
    return 0;
  }
  if (!options.Error.empty()) {
    std::cerr << "kelvaro-score-server: " << options.Error << '\n' << ServerUsage();
    return 2;
  }

  try {
    SqliteScoreStore store(options.Database);
    // A player answers the send question within minutes; the bound keeps a
    // flood of version checks from growing the server.
    EchoRegistry echoes(std::chrono::minutes(5), 65536);
    ScoreService service(store, echoes, PayloadSettingsFromBuild());
    HttpLimits limits;
    limits.Threads = options.Threads;
    ScoreHttpServer server(service, limits);

    auto port = server.Bind(options.Address.Host, options.Address.Port);
    if (!port) {
      std::cerr << "kelvaro-score-server: cannot listen on " << options.Address.Host << ':'
                << options.Address.Port << '\n';
      return 1;
    }
    std::cout << "kelvaro-score-server: listening on http://" << options.Address.Host << ':'
              << *port << "/ (results in " << options.Database << ")" << std::endl;
    return server.Serve() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "kelvaro-score-server: " << e.what() << '\n';
    return 1;
  }
}
