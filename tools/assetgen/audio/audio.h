#pragma once
#include <filesystem>

// Synthesizes the sound effects and composes the music modules into <out>/sound.
void GenerateAudio(const std::filesystem::path& out);
