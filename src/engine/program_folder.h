#pragma once
// The program folder and the one path resolver: the game names its files the
// Windows way ("data\settings.dat", "Data\Sandclock.dat"); here backslashes
// become slashes and each component matches, ignoring letter case, what exists.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

class TProgramFolder {
 public:
  explicit TProgramFolder(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& Root() const { return root_; }

  // The path a game name stands for. Components that exist are matched
  // ignoring case; the rest are kept as written (for files about to be made).
  std::filesystem::path Resolve(std::string_view gameName) const;
  bool Exists(std::string_view gameName) const;

  // Whole-file read; nullopt when missing or unreadable.
  std::optional<std::vector<uint8_t>> ReadFile(std::string_view gameName) const;
  // Atomic replace: a temporary file in the same folder, flushed, then renamed
  // over the old one, so a crash never leaves a half-written file. False on
  // any failure (the old file is then untouched).
  bool WriteFileAtomic(std::string_view gameName, const std::vector<uint8_t>& bytes) const;
  bool Remove(std::string_view gameName) const;

 private:
  std::filesystem::path root_;
};
