#pragma once
// Files the SDL engine tests feed it: pictures, fonts and sounds made on the
// spot in a program folder of their own.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/wid_font.h"

// A fresh folder under the system's temporary directory, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes bytes to a path relative to the folder, making its directories.
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const;

 private:
  std::filesystem::path path_;
};

struct Rgba {
  uint8_t R = 0, G = 0, B = 0, A = 255;
};

// A PNG of one colour.
std::vector<uint8_t> SolidPng(int width, int height, Rgba colour);
// A PNG whose left half has one colour and right half another.
std::vector<uint8_t> HalvesPng(int width, int height, Rgba left, Rgba right);
// An uncompressed 32-bit DDS of one colour, BGRA masks, with alpha.
std::vector<uint8_t> SolidDds(int width, int height, Rgba colour);
// A .wid font with line height 20 whose printable glyphs are solid white
// cells 10 pixels wide, advancing 12 with a bearing of 1.
std::vector<uint8_t> BlockFont();
// A mono 16-bit WAV of a quiet tone lasting the given milliseconds.
std::vector<uint8_t> ToneWav(int milliseconds);
