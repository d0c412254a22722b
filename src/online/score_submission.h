#pragma once
// What a submission sends and how it ended.
#include <cstdint>
#include <string>

struct TSubmission {
  std::string Name;     // CP866 short text, up to 10 bytes
  std::string Country;  // CP866 short text, up to 10 bytes
  int32_t Score = 0;
};

enum class TSubmitOutcome {
  BackToMenu,  // the version check answered "OK"; the submission itself may have failed
  Failed,      // no usable version reply: the retry question follows
};
