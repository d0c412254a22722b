#pragma once
// Every file the game reads goes through here: only a regular file is
// opened, and opening never waits (a FIFO or a device in a file's place would
// stall start-up), so anything else counts as missing. Reads are bounded by
// the caller, and a replaced file reaches the disk before it takes the name.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

class TRegularFile {
 public:
  // nullopt when the path is missing, unreadable or not a regular file.
  static std::optional<TRegularFile> Open(const std::filesystem::path& path);
  TRegularFile(TRegularFile&& other) noexcept;
  TRegularFile& operator=(TRegularFile&&) = delete;
  TRegularFile(const TRegularFile&) = delete;
  ~TRegularFile();

  uint64_t Size() const { return size_; }
  // Up to `count` bytes from `offset` (fewer at the end of the file);
  // nullopt on a read error.
  std::optional<std::vector<uint8_t>> ReadAt(uint64_t offset, size_t count) const;

 private:
  TRegularFile(int fd, uint64_t size) : fd_(fd), size_(size) {}
  int fd_;
  uint64_t size_;
};

// Writes `bytes` to `temp`, flushes it to the disk, renames it over `target`
// and flushes the folder, so a power cut leaves the old or the new file and
// never an empty one. False on any failure, with the temporary removed.
bool ReplaceFileDurably(const std::filesystem::path& target, const std::filesystem::path& temp,
                        const std::vector<uint8_t>& bytes);
