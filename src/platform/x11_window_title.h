#pragma once
// The window's title for X11 tools that read only WM_NAME (older taskbars,
// window switchers, scripts). SDL stores the UTF-8 bytes there as if they
// were Latin-1; this puts the title in as compound text, which every X client
// decodes. Windows of other video drivers are left as they are.
#include <SDL_video.h>

void SetLegacyWindowTitle(SDL_Window* window, const char* utf8Title);
