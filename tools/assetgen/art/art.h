#pragma once
#include <filesystem>

// Draws every picture, art pack and font into <out>/data and the promotion
// screen's files into <out>/wdata (plus play.url and moregames.url in <out>).
void GenerateArt(const std::filesystem::path& out);
