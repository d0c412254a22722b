#pragma once
// A program folder of one's own for a fuzzing process: made once, emptied
// before each input, removed at the end.
#include <cstdint>
#include <filesystem>
#include <string_view>

class TScratchFolder {
 public:
  TScratchFolder();
  ~TScratchFolder();
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Leaves an empty data folder and nothing else.
  void Clear() const;
  // Writes a file under the folder (a game name such as "data/game.dat").
  void Write(std::string_view name, const uint8_t* data, size_t size) const;

 private:
  std::filesystem::path path_;
};
