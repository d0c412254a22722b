// The score server's reading of a submission's "inf" value. What it accepts
// is exactly what the game's encoder makes of the same fields, and the
// game's symbols always decode back to the bytes they spell.
#include <string>

#include "engine/binary_record.h"
#include "harness/fuzz_check.h"
#include "online/score_payload.h"
#include "submission_parser.h"
#include "symbol_decoder.h"
#include "targets/fuzz_targets.h"

namespace {
// The Windows-1251 capitals the server takes, back to the game's CP866.
std::string UnshiftText(const std::string& cp1251) {
  std::string out(cp1251);
  for (char& c : out) c = static_cast<char>((static_cast<uint8_t>(c) + 256 - 64) & 0xFF);
  return out;
}
}  // namespace

void FuzzScoreSubmission(const uint8_t* data, size_t size) {
  const score_server::PayloadSettings settings = score_server::PayloadSettingsFromBuild();
  const std::string_view encoded(reinterpret_cast<const char*>(data), size);
  const score_server::ParsedSubmission parsed = score_server::ParseSubmission(encoded, settings);
  if (parsed.Error == score_server::SubmissionError::None) {
    const score_server::Submission& s = parsed.Fields;
    FUZZ_CHECK(s.Name.size() <= 10 && s.Country.size() <= 10 && s.Score >= 0);
    FUZZ_CHECK(s.Echo.find('|') == std::string::npos);
    const TSubmission again{UnshiftText(s.Name), UnshiftText(s.Country), s.Score};
    const std::string reencoded =
        EncodePayload(BuildPayload(again, s.Echo, settings.Key), settings.Alphabet);
    const score_server::ParsedSubmission reparsed = score_server::ParseSubmission(reencoded, settings);
    FUZZ_CHECK(reparsed.Error == score_server::SubmissionError::None);
    FUZZ_CHECK(reparsed.Fields.Name == s.Name && reparsed.Fields.Country == s.Country &&
               reparsed.Fields.Score == s.Score && reparsed.Fields.Echo == s.Echo);
  }
  const std::string symbols = EncodeSymbols(encoded, settings.Alphabet);
  const auto decoded = score_server::DecodeSymbols(symbols, settings.Alphabet);
  FUZZ_CHECK(decoded.has_value() && *decoded == encoded);
}
