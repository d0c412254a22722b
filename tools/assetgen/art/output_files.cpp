/*
 * Serialises images into the little-endian pack layout and writes files to disk, creating folders
 * as needed and throwing std::runtime_error when a value or a write fails.
 */
#include "output_files.h"

#include <fstream>
#include <stdexcept>

Bytes EncodePack(const std::vector<Bytes>& images) {
  // The directory is reserved first, so each image's offset is the buffer's size just before its
  // bytes are appended. With two images, the first starts at 16.
  Bytes out(8 * images.size(), 0);
  auto put32 = [&](size_t at, uint64_t v) {
    if (v > UINT32_MAX) throw std::runtime_error("art pack larger than 4 GiB");
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  for (size_t k = 0; k < images.size(); ++k) {
    put32(8 * k, out.size());
    put32(8 * k + 4, images[k].size());
    out.insert(out.end(), images[k].begin(), images[k].end());
  }
  return out;
}

void WriteFile(const std::filesystem::path& file, const Bytes& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // The stream is checked after close so that a failed flush also throws.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
  WriteFile(file, Bytes(text.begin(), text.end()));
}
