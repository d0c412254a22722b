#pragma once
// The bytes of one HTTP/1.1 response.
#include <string>
#include <string_view>

namespace score_server {

struct HttpResponse {
  int Status = 200;
  std::string Body;
  std::string ContentType = "text/plain; charset=utf-8";
};

// `withBody` false answers a HEAD: the same headers, no body.
std::string FormatHttpResponse(const HttpResponse& response, bool keepAlive, bool withBody = true);

// The server's own short answer to a request it refuses or cannot finish.
HttpResponse ErrorResponse(int status);

}  // namespace score_server
