// The score server's reading of raw request bytes, as they may arrive in any
// pieces: a prefix never gives a different answer than the whole would, a
// whole request ends exactly where it says, and nothing is read past the limits.
#include <string_view>

#include "harness/fuzz_check.h"
#include "http_request.h"
#include "targets/fuzz_targets.h"

namespace {
using score_server::HttpRead;
using score_server::HttpReadState;

// Small limits, so inputs of a few kilobytes reach every refusal.
constexpr score_server::HttpRequestLimits kLimits{512, 64};

void CheckAgreesWithWhole(const HttpRead& part, const HttpRead& whole) {
  if (part.State == HttpReadState::NeedMore) return;
  FUZZ_CHECK(part.State == whole.State);
  FUZZ_CHECK(part.Used == whole.Used && part.Status == whole.Status);
}
}  // namespace

void FuzzHttpRequest(const uint8_t* data, size_t size) {
  if (size == 0) return;
  // The first byte picks where the bytes are cut into two arrivals.
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const size_t cut = bytes.empty() ? 0 : data[0] % (bytes.size() + 1);

  const HttpRead whole = score_server::ReadHttpRequest(bytes, kLimits);
  CheckAgreesWithWhole(score_server::ReadHttpRequest(bytes.substr(0, cut), kLimits), whole);

  switch (whole.State) {
    case HttpReadState::NeedMore:
      FUZZ_CHECK(bytes.size() <= 2 * kLimits.MaxHeaderBytes + kLimits.MaxBodyBytes);
      break;
    case HttpReadState::Refused:
      FUZZ_CHECK(whole.Status >= 400 && whole.Status <= 505);
      break;
    case HttpReadState::Complete: {
      FUZZ_CHECK(whole.Used > 0 && whole.Used <= bytes.size());
      FUZZ_CHECK(whole.Used <= 2 * kLimits.MaxHeaderBytes + kLimits.MaxBodyBytes);
      FUZZ_CHECK(!whole.Request.Method.empty() && !whole.Request.Path.empty());
      // The request ends exactly where the reader said: one byte less is not whole.
      const HttpRead shorter = score_server::ReadHttpRequest(bytes.substr(0, whole.Used), kLimits);
      FUZZ_CHECK(shorter.State == HttpReadState::Complete && shorter.Used == whole.Used);
      FUZZ_CHECK(score_server::ReadHttpRequest(bytes.substr(0, whole.Used - 1), kLimits).State ==
                 HttpReadState::NeedMore);
      break;
    }
  }
}
