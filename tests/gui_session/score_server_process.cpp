#include "score_server_process.h"

#include <signal.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

TScoreServerProcess::TScoreServerProcess(std::filesystem::path database)
    : TScoreServerProcess(database.string(), database.parent_path()) {}

TScoreServerProcess::TScoreServerProcess(std::string database, std::filesystem::path folder)
    : database_(std::move(database)), output_(folder / "score-server.out") {}

bool TScoreServerProcess::Start() {
  // A start after Terminate must not read the last run's address.
  std::error_code ignored;
  std::filesystem::remove(output_, ignored);
  if (!process_.Start(KELVARO_SCORE_SERVER_BINARY, {"--host", "127.0.0.1", "--port", "0", "--db", database_},
                      output_.parent_path(), {}, output_))
    return false;
  const std::string announce = "listening on http://";
  // The loop polls up to 200 times, 50 ms apart, which gives the server about ten seconds.
  for (int attempt = 0; attempt < 200; ++attempt) {
    const std::string said = Output();
    if (const auto at = said.find(announce); at != std::string::npos) {
      const auto end = said.find('/', at + announce.size());
      if (end != std::string::npos) {
        baseUrl_ = "http://" + said.substr(at + announce.size(), end - at - announce.size());
        return true;
      }
    }
    // A server that has already exited will never announce, so the wait stops at once.
    if (process_.WaitForExit(0)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

std::optional<int> TScoreServerProcess::Terminate(double seconds) {
  if (process_.Pid() <= 0) return std::nullopt;
  kill(process_.Pid(), SIGTERM);
  return process_.WaitForExit(seconds);
}

std::string TScoreServerProcess::Output() const {
  std::ifstream in(output_, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
