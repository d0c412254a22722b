#pragma once
// The program folder and the one path resolver: the game names its files the
// Windows way ("data\settings.dat", "Data\Sandclock.dat"); here backslashes
// become slashes and each component matches, ignoring letter case, what exists.
// A packaged game reads its data from one folder and keeps the player's own
// files (player_files.h) in another; the resolver alone knows which is which.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

class TProgramFolder {
 public:
  // Everything beside the program, as a build from the tree keeps it.
  explicit TProgramFolder(std::filesystem::path root) : root_(std::move(root)) {}
  // The game's data under root, the player's own files under playerRoot.
  TProgramFolder(std::filesystem::path root, std::filesystem::path playerRoot)
      : root_(std::move(root)), playerRoot_(std::move(playerRoot)) {}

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
  // The folder a game name lives under.
  const std::filesystem::path& BaseOf(std::string_view gameName) const;

  std::filesystem::path root_;
  std::filesystem::path playerRoot_;  // empty: the player's files live under root_
};
