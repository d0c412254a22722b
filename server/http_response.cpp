/*
 * Builds the text of an HTTP/1.1 response: a status line with its reason phrase, the Content-Type,
 * Content-Length and Connection headers, then the body unless a HEAD leaves it out.
 */
#include "http_response.h"

namespace score_server {
namespace {
const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    // A status outside this list still gets a status line, with the phrase Unknown.
    default: return "Unknown";
  }
}
}  // namespace

std::string FormatHttpResponse(const HttpResponse& response, bool keepAlive, bool withBody) {
  std::string out = "HTTP/1.1 " + std::to_string(response.Status) + " " + Reason(response.Status) +
                    "\r\nContent-Type: " + response.ContentType +
                    "\r\nContent-Length: " + std::to_string(response.Body.size()) +
                    (keepAlive ? "\r\nConnection: keep-alive\r\n\r\n" : "\r\nConnection: close\r\n\r\n");
  if (withBody) out += response.Body;
  return out;
}

// The body is the word Error, sent with the default plain-text type.
HttpResponse ErrorResponse(int status) { return {status, "Error"}; }

}  // namespace score_server
