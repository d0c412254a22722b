/*
 * Builds test input files in memory: PNGs by drawing into an SDL surface, saving it with SDL_image
 * into a ScratchFolder and reading the file back, and DDS and WAV files by writing their
 * little-endian headers and data byte by byte. BlockFont fills a TWidFont and encodes it. Each
 * ScratchFolder makes its own randomly named folder under the temporary directory and deletes it
 * when destroyed.
 */
#include "sdl_test_files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Only the low 16 bits are written, low byte first; higher bits are lost in the casts.
void Put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}
// Low half first, so 0x12345678 comes out as 78 56 34 12.
void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

std::vector<uint8_t> ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

ScratchFolder::ScratchFolder() {
  std::random_device seed;
  // One random_device draw names the folder, so separate instances normally get separate folders.
  path_ = fs::temp_directory_path() / ("kelvaro-sdl-" + std::to_string(seed()));
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // The error_code overload keeps a failed removal from throwing out of a destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void ScratchFolder::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
  const fs::path file = path_ / relative;
  // An ofstream does not make missing folders, so a relative path such as "a/b.png" needs them
  // made first.
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> SolidPng(int width, int height, Rgba colour) { return HalvesPng(width, height, colour, colour); }

std::vector<uint8_t> HalvesPng(int width, int height, Rgba left, Rgba right) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) throw std::runtime_error(SDL_GetError());
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, left.R, left.G, left.B, left.A));
  // The right half starts at width/2 and takes width - width/2 columns, so an odd width is fully
  // covered: width 5 gives x 2, w 3.
  const SDL_Rect half{width / 2, 0, width - width / 2, height};
  SDL_FillRect(surface, &half, SDL_MapRGBA(surface->format, right.R, right.G, right.B, right.A));
  // The return statement reads the file before this folder's destructor deletes it.
  ScratchFolder folder;
  const fs::path file = folder.Path() / "solid.png";
  const int saved = IMG_SavePNG(surface, file.string().c_str());
  // The surface is freed before the save result is checked, so it is released on failure too.
  SDL_FreeSurface(surface);
  if (saved != 0) throw std::runtime_error(IMG_GetError());
  return ReadAll(file);
}

// The 4-byte magic plus a 124-byte header puts the pixels at byte 128.
std::vector<uint8_t> SolidDds(int width, int height, Rgba colour) {
  std::vector<uint8_t> out{'D', 'D', 'S', ' '};
  Put32(out, 124);
  Put32(out, 0x1 | 0x2 | 0x4 | 0x8 | 0x1000);  // caps, height, width, pitch, pixel format
  Put32(out, static_cast<uint32_t>(height));
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(width * 4));
  // Zero padding up to offset 76, where the 32-byte pixel format block begins.
  out.resize(76, 0);  // depth, mip count, reserved
  Put32(out, 32);
  Put32(out, 0x40 | 0x1);  // RGB with alpha
  Put32(out, 0);
  Put32(out, 32);
  Put32(out, 0x00FF0000);
  Put32(out, 0x0000FF00);
  Put32(out, 0x000000FF);
  Put32(out, 0xFF000000);
  Put32(out, 0x1000);  // caps: texture
  // Zero padding past the remaining caps and reserved fields up to byte 128.
  out.resize(128, 0);
  for (int i = 0; i < width * height; ++i) {
    // B, G, R, A order matches the masks read as little-endian words: the red mask 0x00FF0000
    // picks the third byte.
    out.push_back(colour.B);
    out.push_back(colour.G);
    out.push_back(colour.R);
    out.push_back(colour.A);
  }
  return out;
}

std::vector<uint8_t> BlockFont() {
  TWidFont font;
  font.LineHeight = 20;
  font.Baseline = 16;
  for (int code = 33; code < 256; ++code) {
    TWidGlyph& glyph = font.Glyphs[code];
    glyph.X = 0;
    glyph.Y = 0;
    glyph.Width = 10;
    glyph.Bearing = 1;
    glyph.Advance = 12;
  }
  // Space (32) lies outside the loop's range, so only its advance is set.
  font.Glyphs[' '].Advance = 6;
  font.AtlasPng = SolidPng(16, 20, {255, 255, 255, 255});
  return TWidFont::Encode(font);
}

std::vector<uint8_t> ToneWav(int milliseconds) {
  const uint32_t rate = 22050;
  // Integer samples: 100 ms gives 22050 * 100 / 1000 = 2205.
  const uint32_t samples = rate * static_cast<uint32_t>(milliseconds) / 1000;
  std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
  // The RIFF size covers the 36 header bytes after this field plus 2 data bytes per mono 16-bit
  // sample.
  Put32(out, 36 + samples * 2);
  for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, rate);
  Put32(out, rate * 2);
  Put16(out, 2);
  Put16(out, 16);
  for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
  Put32(out, samples * 2);
  // Amplitude 2000 and a step of 0.1 radian per sample give a tone of about 351 Hz at 22050 Hz.
  for (uint32_t i = 0; i < samples; ++i)
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(2000 * std::sin(i * 0.1))));
  return out;
}
