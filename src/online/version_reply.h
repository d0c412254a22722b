#pragma once
// Reading the score server's answer to the version check.
#include <string>
#include <string_view>

// The server takes submissions only when its reply starts with "OK".
bool VersionAccepted(std::string_view reply);

// The fifth "|"-separated field, which the submission must echo. The reply is
// cut five times; a cut with no "|" left yields an empty field, so a reply
// with fewer than five "|" gives an empty echo value.
std::string EchoValue(std::string_view reply);
