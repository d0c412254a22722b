/*
 * Checks how the score server's addresses are built from a base address, with URL-special symbols
 * escaped, and which base an environment override may choose.
 */
#include <gtest/gtest.h>

#include <string>

#include "online/score_server_settings.h"

namespace {
TEST(ScoreServerUrls, RequestsGoToTheScriptOnTheBase) {
  // A base with or without a trailing slash must give the same address, with no doubled slash.
  for (const char* base : {"http://scores.test:8742", "http://scores.test:8742/"}) {
    EXPECT_EQ(VersionUrl(base), "http://scores.test:8742/cgi/version.pl?version&prg=Kelvaro");
    EXPECT_EQ(SubmissionUrl(base, "ABC234"),
              "http://scores.test:8742/cgi/version.pl?hs&prg=Kelvaro&inf=ABC234");
    EXPECT_EQ(RecordsPageUrl(base),
              "http://scores.test:8742/cgi/version.pl?prg=Kelvaro&show&type=0");
  }
}

// Each of + & = # % / in the symbols is percent-escaped, so the submission stays one query value.
TEST(ScoreServerUrls, SymbolsThatAreUrlSpecialsAreEscaped) {
  EXPECT_EQ(SubmissionUrl("http://h", "a+b&c=d#e%f/g"),
            "http://h/cgi/version.pl?hs&prg=Kelvaro&inf=a%2Bb%26c%3Dd%23e%25f%2Fg");
}
// Only an http or https address replaces the built base; an unset, empty, file-scheme or
// scheme-less override falls back to it. The alphabet never follows the override.
TEST(ScoreServerUrls, TheEnvironmentMayNameAnotherWebServerOnly) {
  const std::string built = TScoreServerSettings::FromBuild().BaseUrl;
  const struct {
    const char* Override;
    std::string Expected;
  } cases[] = {
      {nullptr, built},
      {"", built},
      {"http://127.0.0.1:9000", "http://127.0.0.1:9000"},
      {"https://scores.example", "https://scores.example"},
      {"file:///etc/passwd", built},
      {"scores.example:80", built},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TScoreServerSettings::ForGame(c.Override).BaseUrl, c.Expected) << (c.Override ? c.Override : "(unset)");
  EXPECT_EQ(TScoreServerSettings::ForGame("http://h:1").Alphabet, TScoreServerSettings::FromBuild().Alphabet);
}
}  // namespace
