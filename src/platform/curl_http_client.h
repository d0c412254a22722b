#pragma once
// HttpClient on libcurl. Safe to use from a worker thread once CurlGlobal exists.
#include <chrono>
#include <cstddef>

#include "online/http_client.h"

// curl_global_init / curl_global_cleanup; create one on the main thread
// before any worker starts a request, and keep it until they have ended.
class CurlGlobal {
 public:
  CurlGlobal();
  ~CurlGlobal();
  CurlGlobal(const CurlGlobal&) = delete;
  CurlGlobal& operator=(const CurlGlobal&) = delete;
  bool Ready() const { return ready_; }

 private:
  bool ready_;
};

struct CurlLimits {
  // Per request, connecting included: a hung server cannot hold the caller longer.
  std::chrono::milliseconds Timeout{10000};
  // Replies beyond this are refused rather than buffered.
  std::size_t MaxReplyBytes = 64 * 1024;
};

class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(CurlLimits limits = {});
  // nullopt on no connection, an HTTP status outside 2xx, a time-out or an over-long reply.
  std::optional<std::string> Get(const std::string& url) override;

 private:
  CurlLimits limits_;
};
