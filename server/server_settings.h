#pragma once
// The values the score server shares with the game's build: where it listens
// by default, the payload alphabet and the submission key.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace score_server {

struct PayloadSettings {
  std::array<char, 32> Alphabet{};
  char Key = 0;
};

PayloadSettings PayloadSettingsFromBuild();

struct ListenAddress {
  std::string Host;
  uint16_t Port = 0;
};

// "http://host:port[/...]" → host and port (80 when none is given); nullopt
// for anything else, https included (TLS belongs to a proxy in front).
std::optional<ListenAddress> ParseBaseUrl(const std::string& url);

}  // namespace score_server
