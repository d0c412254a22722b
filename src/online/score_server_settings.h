#pragma once
// Where the score server lives and how the payload is spelt for it. The
// build supplies the values; tests point the client elsewhere.
#include <array>
#include <cstdlib>
#include <string>

struct TScoreServerSettings {
  std::string BaseUrl;
  std::array<char, 32> Alphabet{};
  char Key = 0;

  static TScoreServerSettings FromBuild();
  // The build's values, the base URL replaced by KELVARO_SCORE_SERVER when that
  // holds an http(s) address: a local server for a trial run or a test.
  static TScoreServerSettings ForGame(const char* baseOverride = std::getenv("KELVARO_SCORE_SERVER"));
};

std::string VersionUrl(const std::string& baseUrl);
// The encoded payload is escaped, so an alphabet with URL specials still arrives intact.
std::string SubmissionUrl(const std::string& baseUrl, const std::string& encodedPayload);
// The page opened in the player's browser; the game never fetches it.
std::string RecordsPageUrl(const std::string& baseUrl);
// The page of the server the game sends to.
std::string RecordsPageUrl();
