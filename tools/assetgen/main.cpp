// Writes the game's data folders (data, sound, wdata) under the given folder.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "art/art.h"
#include "audio/audio.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kelvaro-assetgen <program folder>\n");
    return 2;
  }
  try {
    std::filesystem::path out = argv[1];
    GenerateArt(out);
    GenerateAudio(out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kelvaro-assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
