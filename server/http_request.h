#pragma once
// One HTTP/1.x request read from a connection's buffered bytes. The reader
// decides only once a whole request is there (headers and body), so nothing
// waits on a client while its bytes trickle in.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace score_server {

struct HttpRequest {
  std::string Method;
  std::string Path;  // percent-decoded, without the query
  std::vector<std::pair<std::string, std::string>> Params;  // decoded, in order
  bool KeepAlive = true;  // what the client asked for
  std::string ClientAddress;  // the peer's IP address as text

  bool HasParam(std::string_view name) const;
  // The first value of that name; empty when there is none.
  std::string Param(std::string_view name) const;
};

struct HttpRequestLimits {
  std::size_t MaxHeaderBytes = 8192;  // request line and headers together
  std::size_t MaxBodyBytes = 1024;
};

enum class HttpReadState { NeedMore, Complete, Refused };

struct HttpRead {
  HttpReadState State = HttpReadState::NeedMore;
  HttpRequest Request;   // when Complete
  std::size_t Used = 0;  // bytes of the buffer the request took, when Complete
  int Status = 0;        // the refusal's status, when Refused
};

// Reads the first request from the bytes a connection has sent so far.
HttpRead ReadHttpRequest(std::string_view buffered, const HttpRequestLimits& limits);

// %XX escapes decoded, '+' as a space when `plusIsSpace`; a broken escape is kept as written.
std::string DecodeUrl(std::string_view text, bool plusIsSpace);

}  // namespace score_server
