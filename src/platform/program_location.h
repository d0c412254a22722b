#pragma once
// Where the game finds its data and keeps the player's own files.
#include <filesystem>

#include "engine/program_folder.h"

// The folder of the running executable.
std::filesystem::path ProgramDirectory();

// The game's folder among the player's data: $XDG_DATA_HOME/kelvaro, or
// ~/.local/share/kelvaro when that is unset or not absolute (as the XDG base
// directory rules say); empty when neither names an absolute folder.
std::filesystem::path PlayerDataFolder(const char* xdgDataHome, const char* home);

// A build from the tree keeps everything beside the executable. The packaged
// build finds its data relative to the executable, so an unpacked package runs
// from any root, and keeps the player's own files in the player's data folder,
// so each user of the machine has their own.
TProgramFolder LocateProgramFolder();
