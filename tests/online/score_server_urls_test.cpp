#include <gtest/gtest.h>

#include "online/score_server_settings.h"

namespace {
TEST(ScoreServerUrls, RequestsGoToTheScriptOnTheBase) {
  for (const char* base : {"http://scores.test:8742", "http://scores.test:8742/"}) {
    EXPECT_EQ(VersionUrl(base), "http://scores.test:8742/cgi/version.pl?version&prg=Kelvaro");
    EXPECT_EQ(SubmissionUrl(base, "ABC234"),
              "http://scores.test:8742/cgi/version.pl?hs&prg=Kelvaro&inf=ABC234");
    EXPECT_EQ(RecordsPageUrl(base),
              "http://scores.test:8742/cgi/version.pl?prg=Kelvaro&show&type=0");
  }
}

TEST(ScoreServerUrls, SymbolsThatAreUrlSpecialsAreEscaped) {
  EXPECT_EQ(SubmissionUrl("http://h", "a+b&c=d#e%f/g"),
            "http://h/cgi/version.pl?hs&prg=Kelvaro&inf=a%2Bb%26c%3Dd%23e%25f%2Fg");
}
}  // namespace
