#pragma once
#include <filesystem>

// The folder of the running executable: the game keeps its files beside itself.
std::filesystem::path ProgramDirectory();
