#include "score_server_process.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

TScoreServerProcess::TScoreServerProcess(std::filesystem::path database)
    : database_(std::move(database)), output_(database_.parent_path() / "score-server.out") {}

bool TScoreServerProcess::Start() {
  if (!process_.Start(KELVARO_SCORE_SERVER_BINARY, {"--host", "127.0.0.1", "--port", "0", "--db", database_.string()},
                      database_.parent_path(), {}, output_))
    return false;
  const std::string announce = "listening on http://";
  for (int attempt = 0; attempt < 200; ++attempt) {
    const std::string said = Output();
    if (const auto at = said.find(announce); at != std::string::npos) {
      const auto end = said.find('/', at + announce.size());
      if (end != std::string::npos) {
        baseUrl_ = "http://" + said.substr(at + announce.size(), end - at - announce.size());
        return true;
      }
    }
    if (process_.WaitForExit(0)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

std::string TScoreServerProcess::Output() const {
  std::ifstream in(output_, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
