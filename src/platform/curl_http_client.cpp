/*
 * Implements a blocking GET over libcurl. Each call makes its own easy handle, which the
 * unique_ptr cleans up on every return, and collects the body into a bounded buffer through the
 * write callback. Transfer errors and non-2xx statuses become nullopt, and CurlGlobal pairs the
 * library's global init and cleanup.
 */
#include "platform/curl_http_client.h"

#include <curl/curl.h>

#include <memory>

namespace {
struct ReplyBuffer {
  std::string Body;
  std::size_t Limit;
};

size_t CollectReply(char* data, size_t size, size_t count, void* user) {
  auto* reply = static_cast<ReplyBuffer*>(user);
  size_t bytes = size * count;
  // The check is on the running total, so with the default 64 KiB limit a 65537-byte reply ends in
  // nullopt rather than a cut-off body.
  if (reply->Body.size() + bytes > reply->Limit) return 0;  // makes curl fail the transfer
  reply->Body.append(data, bytes);
  return bytes;
}

struct EasyHandleDeleter {
  void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
}  // namespace

CurlGlobal::CurlGlobal() : ready_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}

CurlGlobal::~CurlGlobal() {
  if (ready_) curl_global_cleanup();
}

CurlHttpClient::CurlHttpClient(CurlLimits limits) : limits_(limits) {}

std::optional<std::string> CurlHttpClient::Get(const std::string& url) {
  std::unique_ptr<CURL, EasyHandleDeleter> handle(curl_easy_init());
  if (!handle) return std::nullopt;
  CURL* h = handle.get();
  ReplyBuffer reply{{}, limits_.MaxReplyBytes};
  const long timeoutMs = static_cast<long>(limits_.Timeout.count());

  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  // Without NOSIGNAL, curl may use signals for its time-outs, which does not suit a call made from
  // a worker thread.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // Only web addresses; redirects are not followed, so the server named by
  // the build is the one that answers.
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_USERAGENT, "Kelvaro");
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, CollectReply);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &reply);

  if (curl_easy_perform(h) != CURLE_OK) return std::nullopt;
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  // An error status such as 404 still delivers a body, so the status is checked apart from the
  // transfer result.
  if (status < 200 || status > 299) return std::nullopt;
  return std::move(reply.Body);
}
