/*
 * Gives a fuzzing process a folder of its own under the system temp directory, holding a data
 * subfolder; Clear empties it between inputs and the destructor removes it, both passing errors
 * into an error code that is then dropped.
 */
#include "harness/scratch_folder.h"

#include <fstream>
#include <random>
#include <string>

namespace fs = std::filesystem;

TScratchFolder::TScratchFolder() {
  std::random_device entropy;
  path_ = fs::temp_directory_path() / ("kelvaro-fuzz-" + std::to_string(entropy()) + std::to_string(entropy()));
  fs::create_directories(path_ / "data");
}

TScratchFolder::~TScratchFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void TScratchFolder::Clear() const {
  std::error_code ec;
  // Removes every entry, data included, then makes data again, so the folder ends as the
  // constructor left it.
  for (const auto& entry : fs::directory_iterator(path_, ec)) fs::remove_all(entry.path(), ec);
  fs::create_directories(path_ / "data", ec);
}

void TScratchFolder::Write(std::string_view name, const uint8_t* data, size_t size) const {
  const fs::path file = path_ / fs::path(name);
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
