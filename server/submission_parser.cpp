/*
 * Turns an encoded "inf" value into checked submission fields. ParseSubmission caps the length,
 * decodes the symbols with the build's alphabet, cuts the text into the seven fields in the game's
 * fixed order, then checks type and padding, key, name, country and score in that order, returning
 * the first failure as a SubmissionError. The field values are views into the decoded payload,
 * which lives only inside ParseSubmission, so name, country and echo are copied into owned strings
 * before it returns. Describe gives each error a short text.
 */
#include "submission_parser.h"

#include <array>
#include <charconv>
#include <optional>

#include "cp1251_capitals.h"
#include "symbol_decoder.h"

namespace score_server {
namespace {
// The game's field order: "type=0|name=..|score=..|key=.|p=..|add=..|z=" and
// up to four "0" of padding.
constexpr std::array<std::string_view, 7> kFieldNames = {"type=", "name=", "score=", "key=",
                                                         "p=",    "add=",  "z="};

// The field values in order, or nullopt when the layout differs. The name and
// country cannot hold "|" once checked, so a "|" inside them shows up here as
// an extra field.
std::optional<std::array<std::string_view, 7>> SplitFields(std::string_view payload) {
  std::array<std::string_view, 7> values;
  for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
    // On the last field find returns npos, and substr(0, npos) then takes the whole rest of the
    // payload.
    auto bar = payload.find('|');
    std::string_view field = payload.substr(0, bar);
    if (field.substr(0, kFieldNames[i].size()) != kFieldNames[i]) return std::nullopt;
    values[i] = field.substr(kFieldNames[i].size());
    bool last = i + 1 == kFieldNames.size();
    // Only the seventh field may end the text. A payload with six fields reaches its end at i = 5,
    // where last is false, so it fails; a bar after "z=" fails too.
    if (last != (bar == std::string_view::npos)) return std::nullopt;
    // bar cannot be npos here because of the check above, and bar + 1 skips the bar itself.
    if (!last) payload.remove_prefix(bar + 1);
  }
  return values;
}

bool IsPadding(std::string_view z) {
  // Accepts an empty value as well as "0" through "0000"; "00000" and "01" both fail.
  return z.size() <= 4 && z.find_first_not_of('0') == std::string_view::npos;
}

std::optional<int32_t> ParseScore(std::string_view text) {
  // Plain decimal: no sign, no leading zeros.
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value past the int32 range, such as "2147483648", gives result_out_of_range; trailing
  // characters, as in "12a", leave end short of the text's end.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

bool IsShortCapitals(std::string_view text) {
  // The byte-length cap is checked first, so the character check only sees texts of at most ten
  // bytes.
  return text.size() <= kMaxTextLength && IsCapitalsText(text);
}
}  // namespace

ParsedSubmission ParseSubmission(std::string_view encoded, const PayloadSettings& settings) {
  ParsedSubmission result;
  // Each failure stores its error and returns a copy of result whose Fields are still default.
  auto fail = [&result](SubmissionError e) {
    result.Error = e;
    return result;
  };
  // The cap runs before decoding, so an oversized value is rejected without building a decoded
  // copy.
  if (encoded.size() > kMaxEncodedLength) return fail(SubmissionError::TooLong);
  std::optional<std::string> payload = DecodeSymbols(encoded, settings.Alphabet);
  if (!payload) return fail(SubmissionError::BadSymbols);
  auto fields = SplitFields(*payload);
  if (!fields) return fail(SubmissionError::BadLayout);
  // The bindings follow kFieldNames order: echo is the "p=" value and country the "add=" value.
  auto& [type, name, score, key, echo, country, z] = *fields;
  if (type != "0" || !IsPadding(z)) return fail(SubmissionError::BadLayout);
  if (key.size() != 1 || key[0] != settings.Key) return fail(SubmissionError::WrongKey);
  if (!IsShortCapitals(name)) return fail(SubmissionError::BadName);
  if (!IsShortCapitals(country)) return fail(SubmissionError::BadCountry);
  std::optional<int32_t> points = ParseScore(score);
  if (!points) return fail(SubmissionError::BadScore);

  // The copies are needed because the views point into *payload, which ends with this call.
  result.Fields = {std::string(name), std::string(country), *points, std::string(echo)};
  return result;
}

const char* Describe(SubmissionError e) {
  switch (e) {
    case SubmissionError::None: return "ok";
    case SubmissionError::TooLong: return "payload too long";
    case SubmissionError::BadSymbols: return "payload not encoded";
    case SubmissionError::BadLayout: return "payload fields malformed";
    case SubmissionError::WrongKey: return "wrong key";
    case SubmissionError::BadName: return "bad name";
    case SubmissionError::BadCountry: return "bad country";
    case SubmissionError::BadScore: return "bad score";
  }
  return "error";
}

}  // namespace score_server
