#pragma once
// Reading what the asset generator wrote beside the built program: art pack
// pictures through the game's own pack reader, and PNG pictures decoded
// with cairo.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/program_folder.h"

// The folder the build generated the data in.
TProgramFolder GeneratedFolder();

// How many pictures a pack's directory describes: it ends where the first
// picture begins.
size_t PackImageCount(const TProgramFolder& folder, std::string_view pack);

struct Picture {
  int Width = 0, Height = 0;
  bool Opaque = false;         // no alpha channel at all
  std::vector<uint8_t> Alpha;  // per pixel, row by row
  uint8_t AlphaAt(int x, int y) const { return Alpha[static_cast<size_t>(y) * Width + x]; }
  // The rows and columns holding clearly visible pixels (alpha above half),
  // as fractions of the picture: top, bottom (exclusive), left, right.
  struct Box {
    double Top = 0, Bottom = 0, Left = 0, Right = 0;
  };
  std::optional<Box> InkBox() const;
};

std::optional<Picture> DecodePng(const std::vector<uint8_t>& bytes);
