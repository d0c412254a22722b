// The score server's version reply as the game reads it: whatever a hostile
// server sends, the echo value it yields goes into a payload that the real
// server reads back field for field (or refuses as too long).
#include <string>

#include "harness/fuzz_check.h"
#include "online/score_payload.h"
#include "online/version_reply.h"
#include "submission_parser.h"
#include "targets/fuzz_targets.h"

void FuzzVersionReply(const uint8_t* data, size_t size) {
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  const bool accepted = VersionAccepted(reply);
  FUZZ_CHECK(accepted == (reply.substr(0, 2) == "OK"));
  const std::string echo = EchoValue(reply);
  FUZZ_CHECK(echo.find('|') == std::string::npos && echo.size() <= size);

  const score_server::PayloadSettings settings = score_server::PayloadSettingsFromBuild();
  // "ИГРОК" and "РОССИЯ" in CP866.
  const TSubmission s{"\x88\x83\x90\x8e\x8a", "\x90\x8e\x91\x91\x88\x9f", 1234};
  const std::string encoded = EncodePayload(BuildPayload(s, echo, settings.Key), settings.Alphabet);
  const score_server::ParsedSubmission parsed = score_server::ParseSubmission(encoded, settings);
  if (encoded.size() > score_server::kMaxEncodedLength) {
    FUZZ_CHECK(parsed.Error == score_server::SubmissionError::TooLong);
    return;
  }
  FUZZ_CHECK(parsed.Error == score_server::SubmissionError::None);
  FUZZ_CHECK(parsed.Fields.Echo == echo && parsed.Fields.Score == 1234);
}
