#pragma once
// Where the score server lives and how the payload is spelt for it. The
// build supplies the values; tests point the client elsewhere.
#include <array>
#include <string>

struct TScoreServerSettings {
  std::string BaseUrl;
  std::array<char, 32> Alphabet{};
  char Key = 0;

  static TScoreServerSettings FromBuild();
};

std::string VersionUrl(const std::string& baseUrl);
// The encoded payload is escaped, so an alphabet with URL specials still arrives intact.
std::string SubmissionUrl(const std::string& baseUrl, const std::string& encodedPayload);
// The page opened in the player's browser; the game never fetches it.
std::string RecordsPageUrl(const std::string& baseUrl);
std::string RecordsPageUrl();
