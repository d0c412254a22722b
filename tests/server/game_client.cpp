/*
 * Implements the test client. Check takes the echo field from the version answer. Submit builds
 * the pipe-separated payload, encodes it with the build's payload settings and sends it as the inf
 * query parameter. RecordsPage fetches the records listing.
 */
#include "game_client.h"

#include "online/score_payload.h"
#include "server_settings.h"

GameClient::GameClient(const std::string& baseUrl) : client_(baseUrl) {
  // Long enough for a request the server holds while it stops.
  client_.set_read_timeout(std::chrono::seconds(60));
}

std::string GameClient::Check() {
  auto res = client_.Get("/cgi/version.pl?version&prg=Kelvaro");
  // Only an answer starting with "OK|" counts; anything else, or no answer, gives an empty echo.
  if (!res || res->body.rfind("OK|", 0) != 0) return "";
  // "OK|Kelvaro|1|<lifetime>|<echo>|"
  const std::string& body = res->body;
  // The echo sits between the last two pipes: for "OK|a|1|300|abc|", end is the final pipe and
  // start the one before it, giving "abc".
  auto end = body.rfind('|');
  auto start = body.rfind('|', end - 1);
  return body.substr(start + 1, end - start - 1);
}

std::pair<int, std::string> GameClient::Submit(const std::string& name, int score, const std::string& echo) {
  const score_server::PayloadSettings settings = score_server::PayloadSettingsFromBuild();
  std::string payload = "type=0|name=" + name + "|score=" + std::to_string(score) +
                        "|key=" + std::string(1, settings.Key) + "|p=" + echo + "|add=\xD0\xD4|z=";
  // The encoded payload is appended to the query as it stands, with no further URL escaping.
  auto res = client_.Get("/cgi/version.pl?hs&prg=Kelvaro&inf=" + EncodePayload(payload, settings.Alphabet));
  if (!res) return {0, ""};
  return {res->status, res->body};
}

std::string GameClient::RecordsPage() {
  auto res = client_.Get("/cgi/version.pl?prg=Kelvaro&show&type=0");
  return res ? res->body : "";
}

std::size_t Occurrences(const std::string& text, const std::string& needle) {
  std::size_t count = 0;
  // Each search restarts one past the last match, so overlapping matches count: "aa" occurs twice
  // in "aaa".
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
  return count;
}
