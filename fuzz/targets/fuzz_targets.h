#pragma once
// Every reader of outside bytes, as a function that takes any input and must
// neither crash, nor trip a sanitizer, nor break a FUZZ_CHECK. The fuzzers
// (libFuzzer, one per target) and the regression test (stored findings) both
// call these.
#include <cstddef>
#include <cstdint>
#include <string_view>

// An art pack's directory and pictures (data\*.dat).
void FuzzArtPack(const uint8_t* data, size_t size);
// data\settings.dat, data\records.dat and data\boss.dat, then start-up.
void FuzzSavedFiles(const uint8_t* data, size_t size);
// The five saved-game files, restored at start-up and played for a while.
void FuzzSavedSession(const uint8_t* data, size_t size);
// wdata\config.ini, then the promotion screen it sets up.
void FuzzPromoConfig(const uint8_t* data, size_t size);
// The score server's decoding of a submission's payload.
void FuzzScoreSubmission(const uint8_t* data, size_t size);
// Raw HTTP requests to the score server.
void FuzzScoreRequest(const uint8_t* data, size_t size);
// The score server's reading of request bytes, whole or in two pieces.
void FuzzHttpRequest(const uint8_t* data, size_t size);
// The score server's version reply, as the game reads it.
void FuzzVersionReply(const uint8_t* data, size_t size);
// The engine's bitmap font files (.wid).
void FuzzWidFont(const uint8_t* data, size_t size);
// The engine's DDS picture reader (the particle picture).
void FuzzDdsPicture(const uint8_t* data, size_t size);
// The engine's PNG reader, a row at a time, and the shrinking after it.
void FuzzPngPicture(const uint8_t* data, size_t size);

struct TFuzzTarget {
  std::string_view Name;
  void (*Run)(const uint8_t* data, size_t size);
};

inline constexpr TFuzzTarget kFuzzTargets[] = {
    {"art_pack", FuzzArtPack},
    {"saved_files", FuzzSavedFiles},
    {"saved_session", FuzzSavedSession},
    {"promo_config", FuzzPromoConfig},
    {"score_submission", FuzzScoreSubmission},
    {"score_request", FuzzScoreRequest},
    {"http_request", FuzzHttpRequest},
    {"version_reply", FuzzVersionReply},
    {"wid_font", FuzzWidFont},
    {"dds_picture", FuzzDdsPicture},
    {"png_picture", FuzzPngPicture},
};
