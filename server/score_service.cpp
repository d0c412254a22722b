/*
 * Turns the game's three requests into Replies: Version asks the EchoRegistry for a fresh echo
 * value, Submit parses the payload and has the registry store the result together with spending
 * that value, and RecordsPage renders the store's best results. A StoreError is written to stderr
 * and answered with a generic 500 reason, never with the database's message.
 */
#include "score_service.h"

#include <chrono>
#include <iostream>
#include <optional>

#include "cp1251_capitals.h"
#include "records_page.h"
#include "submission_parser.h"

namespace score_server {
namespace {
Reply Refuse(int status, std::string_view reason) {
  return {status, "ERROR|" + std::string(reason)};
}

int64_t UnixNow() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

ScoreService::ScoreService(ScoreStore& store, EchoRegistry& echoes, PayloadSettings payload,
                           std::size_t pageSize)
    : store_(store),
      echoes_(echoes),
      payload_(payload),
      pageSize_(pageSize) {}

Reply ScoreService::Version(std::string_view clientAddress) {
  std::optional<std::string> echo;
  try {
    echo = echoes_.Issue(clientAddress);
  } catch (const StoreError& e) {
    std::cerr << "score server: " << e.what() << '\n';
    return Refuse(500, "cannot issue an echo value");
  }
  // nullopt from Issue is the per-address refusal; a database failure would have thrown instead.
  if (!echo) return Refuse(429, "too many version checks");
  return {200, "OK|Kelvaro|1|" + std::to_string(echoes_.Lifetime().count()) + "|" + *echo + "|"};
}

Reply ScoreService::Submit(std::string_view encoded) {
  ParsedSubmission parsed = ParseSubmission(encoded, payload_);
  // A wrong key is 403, every other parse error is 400, both with the parser's description as the
  // reason.
  if (parsed.Error == SubmissionError::WrongKey) return Refuse(403, Describe(parsed.Error));
  if (parsed.Error != SubmissionError::None) return Refuse(400, Describe(parsed.Error));
  // The value is checked last, so a malformed request cannot use up a
  // player's value, and spent only together with storing the result.
  try {
    // Name and country are converted to UTF-8 before storing, and the time is the server clock in
    // whole seconds; false means nothing was stored.
    if (!echoes_.StoreRedeemed(parsed.Fields.Echo,
                               {CapitalsToUtf8(parsed.Fields.Name),
                                CapitalsToUtf8(parsed.Fields.Country), parsed.Fields.Score,
                                UnixNow()}))
      return Refuse(403, "echo value unknown, used or expired");
  } catch (const StoreError& e) {
    std::cerr << "score server: " << e.what() << '\n';
    return Refuse(500, "cannot store the result");
  }
  return {200, "OK"};
}

Reply ScoreService::RecordsPage() {
  try {
    return {200, RenderRecordsPage(store_.Best(pageSize_)), "text/html; charset=utf-8"};
  } catch (const StoreError& e) {
    std::cerr << "score server: " << e.what() << '\n';
    return Refuse(500, "cannot read the results");
  }
}

}  // namespace score_server
