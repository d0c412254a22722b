#pragma once
// The program folder and the one path resolver: the game names its files the
// Windows way ("data\settings.dat", "Data\Sandclock.dat"); here backslashes
// become slashes and each component matches, ignoring letter case, what exists.
// A packaged game reads its data from one folder and keeps the player's own
// files (player_files.h) in another; the resolver alone knows which is which.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/regular_file.h"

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

  // Far more than any file of the game holds (the largest is near 1.5 MiB):
  // a bigger one is damage, and is never read into memory.
  static constexpr size_t MaxFileBytes = 32u << 20;

  // Only regular files open; a FIFO, device, folder or socket in a file's
  // place counts as missing, and opening never waits.
  std::optional<TRegularFile> Open(std::string_view gameName) const;
  // The whole file when it holds at most `limit` bytes; nullopt when it is
  // missing, unreadable, not a regular file or longer.
  std::optional<std::vector<uint8_t>> ReadFile(std::string_view gameName, size_t limit = MaxFileBytes) const;
  // At most the first `count` bytes (a fixed record reads what it needs and
  // no more); nullopt when missing, unreadable or not a regular file.
  std::optional<std::vector<uint8_t>> ReadPrefix(std::string_view gameName, size_t count) const;
  // Atomic replace: a temporary file in the same folder, synced to the disk,
  // renamed over the old one and the folder synced, so neither a crash nor a
  // power cut leaves a half-written or empty file. False on any failure (the
  // old file is then untouched).
  bool WriteFileAtomic(std::string_view gameName, const std::vector<uint8_t>& bytes) const;
  bool Remove(std::string_view gameName) const;
  // Removes what an interrupted WriteFileAtomic of these files left behind.
  void RemoveTemporaries(std::initializer_list<std::string_view> gameNames) const;

 private:
  // The folder a game name lives under.
  const std::filesystem::path& BaseOf(std::string_view gameName) const;

  std::filesystem::path root_;
  std::filesystem::path playerRoot_;  // empty: the player's files live under root_
};
