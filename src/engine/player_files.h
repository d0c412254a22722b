#pragma once
// The player's own files: settings, records, the restart record and the saved
// game. A packaged game keeps them in the player's data folder rather than
// beside the program, which belongs to the system.
#include <string_view>

// True when a game name ("data\settings.dat", "DATA/Records.DAT") names one of
// the player's own files.
bool IsPlayerFile(std::string_view gameName);
