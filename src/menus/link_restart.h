#pragma once
// In full screen a web link cannot be shown over the game: the program writes
// a restart record asking the next start to open the link, and restarts.
#include <cstddef>

class TMainForm;

namespace RestartLink {
inline constexpr size_t PlayLink = 4;     // "play.url"
inline constexpr size_t RecordsPage = 5;  // the score server's records page
}  // namespace RestartLink

void RestartToOpenLink(TMainForm& form, size_t linkByte);
