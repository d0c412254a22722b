#pragma once
// Reading a submission's "inf" value: decoding, the field layout the game
// writes, the key and the field checks. Nothing here touches the store.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "server_settings.h"

namespace score_server {

// Far above the longest payload the game can build (about 170 symbols).
inline constexpr std::size_t kMaxEncodedLength = 512;
inline constexpr std::size_t kMaxTextLength = 10;

enum class SubmissionError {
  None,
  TooLong,     // the encoded value is beyond any genuine payload
  BadSymbols,  // not a valid text in the build's alphabet
  BadLayout,   // fields missing, out of order, or extra
  WrongKey,
  BadName,     // over-long or not Windows-1251 capitals
  BadCountry,
  BadScore,    // not a non-negative 32-bit decimal
};

struct Submission {
  std::string Name;     // Windows-1251 capitals
  std::string Country;  // Windows-1251 capitals
  int32_t Score = 0;
  std::string Echo;
};

struct ParsedSubmission {
  SubmissionError Error = SubmissionError::None;
  Submission Fields;
};

ParsedSubmission ParseSubmission(std::string_view encoded, const PayloadSettings& settings);

const char* Describe(SubmissionError e);

}  // namespace score_server
