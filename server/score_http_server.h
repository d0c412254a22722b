#pragma once
// The score service over HTTP: GET /cgi/version.pl with the game's three
// queries; everything else is 404.
#include <cstdint>
#include <optional>
#include <string>

#include "http_front.h"
#include "score_service.h"

namespace score_server {

class ScoreHttpServer {
 public:
  explicit ScoreHttpServer(ScoreService& service, HttpLimits limits = {});

  // The bound port (port 0 picks a free one), or nullopt when the address is unusable.
  std::optional<uint16_t> Bind(const std::string& host, uint16_t port);
  // Serves until Stop; false when it could not serve at all.
  bool Serve();
  bool Running() const;
  // From any thread (a signal watcher): stops taking connections, lets the
  // requests already read finish and send their answers, then Serve returns.
  void Stop();

 private:
  HttpResponse Route(const HttpRequest& request);

  ScoreService& service_;
  HttpFront front_;
};

}  // namespace score_server
