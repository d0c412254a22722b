/*
 * Builds the score server's URLs from the build's base address, alphabet and key, with an optional
 * http(s) override read by ForGame. Compile-time checks reject an alphabet without 32 distinct
 * symbols and a key equal to the payload's separator.
 */
#include "online/score_server_settings.h"

#include <string_view>

#include "build_settings.h"

namespace {
constexpr std::string_view kScript = "/cgi/version.pl";

// A repeated symbol would make two different five-bit values encode alike.
constexpr bool AlphabetUsable(std::string_view a) {
  if (a.size() != 32) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = i + 1; j < a.size(); ++j)
      if (a[i] == a[j]) return false;
  return true;
}
static_assert(AlphabetUsable(kelvaro::build::ScoreAlphabet),
              "the score alphabet must hold 32 distinct symbols");
static_assert(kelvaro::build::ScoreKey != '|', "the score key cannot be the field separator");

std::string ScriptUrl(const std::string& baseUrl) {
  std::string_view base = baseUrl;
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  return std::string(base) + std::string(kScript);
}

bool Unreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '-' || c == '.' || c == '_' || c == '~';
}

std::string EscapeQueryValue(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (Unreserved(c)) {
      out += c;
    } else {
      // Each byte outside the unreserved set becomes %XX in upper-case hex; for example '|' (0x7C)
      // gives "%7C".
      auto b = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    }
  }
  return out;
}
}  // namespace

TScoreServerSettings TScoreServerSettings::FromBuild() {
  TScoreServerSettings s;
  s.BaseUrl = kelvaro::build::ScoreServer;
  std::string_view alphabet = kelvaro::build::ScoreAlphabet;
  // Copies exactly 32 characters; the static_assert above ensures the build string holds that
  // many.
  for (std::size_t i = 0; i < s.Alphabet.size(); ++i) s.Alphabet[i] = alphabet[i];
  s.Key = kelvaro::build::ScoreKey;
  return s;
}

TScoreServerSettings TScoreServerSettings::ForGame(const char* baseOverride) {
  TScoreServerSettings s = FromBuild();
  if (baseOverride == nullptr) return s;
  const std::string_view base = baseOverride;
  // Only a web address: the records page is handed to the desktop to open.
  if (base.starts_with("http://") || base.starts_with("https://")) s.BaseUrl = base;
  return s;
}

std::string VersionUrl(const std::string& baseUrl) {
  return ScriptUrl(baseUrl) + "?version&prg=Kelvaro";
}

std::string SubmissionUrl(const std::string& baseUrl, const std::string& encodedPayload) {
  return ScriptUrl(baseUrl) + "?hs&prg=Kelvaro&inf=" + EscapeQueryValue(encodedPayload);
}

std::string RecordsPageUrl(const std::string& baseUrl) {
  return ScriptUrl(baseUrl) + "?prg=Kelvaro&show&type=0";
}

std::string RecordsPageUrl() { return RecordsPageUrl(TScoreServerSettings::ForGame().BaseUrl); }
