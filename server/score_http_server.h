#pragma once
// The score service over HTTP: GET /cgi/version.pl with the game's three
// queries; everything else is 404.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <httplib.h>

#include "score_service.h"

namespace score_server {

struct HttpLimits {
  std::size_t Threads = 16;
  std::size_t MaxQueuedConnections = 256;
  std::chrono::seconds ReadTimeout{5};
  std::chrono::seconds WriteTimeout{5};
  std::chrono::seconds KeepAliveTimeout{5};
  std::size_t KeepAliveMaxRequests = 100;
  // The game sends only GETs; any body beyond this is refused.
  std::size_t MaxBodyBytes = 1024;
};

class ScoreHttpServer {
 public:
  explicit ScoreHttpServer(ScoreService& service, HttpLimits limits = {});

  // The bound port (port 0 picks a free one), or nullopt when the address is unusable.
  std::optional<uint16_t> Bind(const std::string& host, uint16_t port);
  // Serves until Stop; false when it could not serve at all.
  bool Serve();
  bool Running() const;
  void Stop();

 private:
  void Route(const httplib::Request& req, httplib::Response& res);

  ScoreService& service_;
  httplib::Server http_;
};

}  // namespace score_server
