// The server reads what the game's encoder writes, and nothing else.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "online/score_payload.h"
#include "server_settings.h"
#include "submission_parser.h"
#include "symbol_decoder.h"

namespace {
using score_server::ParseSubmission;
using score_server::SubmissionError;

// Settings built into the binary, so the test encodes with the same alphabet and key the parser
// checks.
const score_server::PayloadSettings kSettings = score_server::PayloadSettingsFromBuild();

// Encodes a plain payload string with the build's alphabet, as the game does.
std::string Encode(const std::string& payload) { return EncodePayload(payload, kSettings.Alphabet); }

// A payload as the game writes it, with the texts already in Windows-1251.
std::string Payload(const std::string& name, const std::string& score, const std::string& country,
                    char key = kSettings.Key) {
  // The fields come in fixed order, separated by '|': type, name, score, key (one character), p,
  // add, z. The echo value is always echo1, which the accept test checks as Fields.Echo.
  return "type=0|name=" + name + "|score=" + score + "|key=" + std::string(1, key) +
         "|p=echo1|add=" + country + "|z=";
}

const std::string kVasya = "\xC2\xC0\xD1\xDF";  // ВАСЯ
// Ten bytes, the longest name the parser accepts, as the eleven-letter case below shows.
const std::string kTen = "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9";

// Round-trips byte strings from empty up to all 256 byte values, covering several short lengths.
TEST(SymbolDecoder, ReadsBackEveryByteTheEncoderWrites) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (std::size_t length : {0u, 1u, 2u, 3u, 4u, 5u, 23u, 256u}) {
    std::string bytes = all.substr(0, length);
    EXPECT_EQ(score_server::DecodeSymbols(EncodeSymbols(bytes, kSettings.Alphabet), kSettings.Alphabet),
              bytes)
        << length << " bytes";
  }
}

// The four inputs are refused. setFiller sets the filler bit in the first symbol, foreign puts a
// character outside the alphabet, and the truncations to 1 and 3 symbols cut the encoding short.
TEST(SymbolDecoder, RefusesWhatTheEncoderNeverWrites) {
  std::string valid = EncodeSymbols("abc", kSettings.Alphabet);  // one filler bit in front
  std::string setFiller = valid;
  setFiller[0] = kSettings.Alphabet[16 | 6];
  std::string foreign = valid;
  foreign[2] = '!';
  for (const std::string& symbols : {setFiller, foreign, valid.substr(0, 1), valid.substr(0, 3)})
    EXPECT_FALSE(score_server::DecodeSymbols(symbols, kSettings.Alphabet)) << symbols;
}

// The edge cases include empty name and country with score 0, and ten-byte fields with the largest
// 32-bit score, 2147483647.
TEST(SubmissionParser, AcceptsTheGamesPayload) {
  for (const auto& [name, country, score, points] :
       {std::tuple{kVasya, std::string("\xD0\xD4"), "1234", 1234},
        std::tuple{std::string(), std::string(), "0", 0},
        std::tuple{kTen, kTen, "2147483647", 2147483647},
        std::tuple{std::string("\xA8\xC6"), std::string("\xC0"), "5", 5}}) {  // ЁЖ
    auto parsed = ParseSubmission(Encode(Payload(name, score, country)), kSettings);
    ASSERT_EQ(parsed.Error, SubmissionError::None) << score;
    EXPECT_EQ(parsed.Fields.Name, name);
    EXPECT_EQ(parsed.Fields.Country, country);
    EXPECT_EQ(parsed.Fields.Score, points);
    EXPECT_EQ(parsed.Fields.Echo, "echo1");
  }
}

TEST(SubmissionParser, RefusesMalformedSubmissions) {
  // A key guaranteed to differ from the build's key, whatever that key is.
  const char otherKey = kSettings.Key == 'X' ? 'Y' : 'X';
  struct Case {
    const char* what;
    std::string encoded;
    SubmissionError error;
  };
  // Scores must be canonical decimals in 0..2147483647. A '|' inside the name shifts the fields
  // and so fails as a layout error, not as a bad name. Appended padding, an extra field or a
  // missing z also break the layout. Raw text that was never encoded fails as symbols, and 513
  // symbols exceed the length limit.
  const Case cases[] = {
      {"wrong key", Encode(Payload(kVasya, "1", "", otherKey)), SubmissionError::WrongKey},
      {"eleven letters", Encode(Payload(kTen + "\xC0", "1", "")), SubmissionError::BadName},
      {"latin name", Encode(Payload("VASYA", "1", "")), SubmissionError::BadName},
      {"space in name", Encode(Payload("\xC0 \xC1", "1", "")), SubmissionError::BadName},
      {"sql in name", Encode(Payload("'); DROP TABLE scores;--", "1", "")),
       SubmissionError::BadName},
      {"html in name", Encode(Payload("<script>alert(1)</script>", "1", "")),
       SubmissionError::BadName},
      {"long country", Encode(Payload(kVasya, "1", kTen + "\xC0")), SubmissionError::BadCountry},
      {"negative score", Encode(Payload(kVasya, "-1", "")), SubmissionError::BadScore},
      {"score beyond 32 bits", Encode(Payload(kVasya, "2147483648", "")),
       SubmissionError::BadScore},
      {"leading zero", Encode(Payload(kVasya, "007", "")), SubmissionError::BadScore},
      {"no score", Encode(Payload(kVasya, "", "")), SubmissionError::BadScore},
      {"bar in name", Encode(Payload("\xC0|score=9", "1", "")), SubmissionError::BadLayout},
      {"other type", Encode("type=1" + Payload(kVasya, "1", "").substr(6)),
       SubmissionError::BadLayout},
      {"missing z", Encode("type=0|name=|score=1|key=K|p=e|add="), SubmissionError::BadLayout},
      {"trailing field", Encode(Payload("", "1", "") + "|x="), SubmissionError::BadLayout},
      {"too much padding", Encode(Payload("", "1", "") + "00000"), SubmissionError::BadLayout},
      {"empty", "", SubmissionError::BadLayout},
      {"not base32", "type=0|name=", SubmissionError::BadSymbols},
      {"over-long", std::string(513, kSettings.Alphabet[0]), SubmissionError::TooLong},
  };
  // Each failing case is reported by its label.
  for (const Case& c : cases)
    EXPECT_EQ(ParseSubmission(c.encoded, kSettings).Error, c.error) << c.what;
}
}  // namespace
