/*
 * Supplies the values taken from the build: the payload alphabet and key copied into
 * PayloadSettings, and the default listening address parsed from a base URL.
 */
#include "server_settings.h"

#include <charconv>
#include <string_view>

#include "build_settings.h"

namespace score_server {
namespace {
constexpr bool AlphabetUsable(std::string_view a) {
  if (a.size() != 32) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = i + 1; j < a.size(); ++j)
      if (a[i] == a[j]) return false;
  return true;
}
// Checked at compile time, so PayloadSettingsFromBuild can copy 32 characters without a length
// check.
static_assert(AlphabetUsable(kelvaro::build::ScoreAlphabet),
              "the score alphabet must hold 32 distinct symbols");
}  // namespace

PayloadSettings PayloadSettingsFromBuild() {
  PayloadSettings s;
  std::string_view alphabet = kelvaro::build::ScoreAlphabet;
  for (std::size_t i = 0; i < s.Alphabet.size(); ++i) s.Alphabet[i] = alphabet[i];
  s.Key = kelvaro::build::ScoreKey;
  return s;
}

std::optional<ListenAddress> ParseBaseUrl(const std::string& url) {
  constexpr std::string_view kScheme = "http://";
  std::string_view rest = url;
  if (rest.substr(0, kScheme.size()) != kScheme) return std::nullopt;
  rest.remove_prefix(kScheme.size());
  // Anything from the first / on is dropped.
  rest = rest.substr(0, rest.find('/'));

  ListenAddress address;
  address.Port = 80;
  std::string_view host = rest;
  if (auto colon = rest.rfind(':'); colon != std::string_view::npos && rest.back() != ']') {
    host = rest.substr(0, colon);
    std::string_view port = rest.substr(colon + 1);
    unsigned value = 0;
    auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // Port 0, signs, trailing characters and values above 65535 are refused.
    if (error != std::errc() || end != port.data() + port.size() || value == 0 || value > 65535)
      return std::nullopt;
    address.Port = static_cast<uint16_t>(value);
  }
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  if (host.empty()) return std::nullopt;
  address.Host = std::string(host);
  return address;
}

}  // namespace score_server
