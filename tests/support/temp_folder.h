#pragma once
// A temporary program folder for one test: removed again at the end. With the
// game's data, its data, sound and wdata folders hold links to the files the
// build generated, so the game can write its own files beside them. The game
// replaces files by renaming; a test that writes a file must do the same (or
// remove it first), never write through a link into the build's data.
#include <filesystem>

class TTempFolder {
 public:
  explicit TTempFolder(bool withGameData = true);
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};
