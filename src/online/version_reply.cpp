/*
 * Checks the version reply and picks out the field the submission echoes.
 */
#include "online/version_reply.h"

bool VersionAccepted(std::string_view reply) { return reply.substr(0, 2) == "OK"; }

std::string EchoValue(std::string_view reply) {
  std::string_view rest = reply;
  std::string_view field;
  // For "OK|a|b|c|d|e" the cuts yield OK, a, b, c, d, so the echo is "d".
  for (int cut = 0; cut < 5; ++cut) {
    auto bar = rest.find('|');
    if (bar == std::string_view::npos) {
      field = {};
    } else {
      field = rest.substr(0, bar);
      rest.remove_prefix(bar + 1);
    }
  }
  return std::string(field);
}
