#pragma once
// A blocking HTTP GET, behind an interface so the submission can be tested
// against a scripted server as well as the real one.
#include <optional>
#include <string>

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // The reply body, or nullopt when there was no connection, the server
  // answered with an HTTP error, or the request timed out.
  virtual std::optional<std::string> Get(const std::string& url) = 0;
};
