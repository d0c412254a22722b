#pragma once
// Cuts one fuzzer input into the several files a target needs. Each file is
// a presence byte, a little-endian 16-bit length and that many bytes (fewer
// when the input ends first); an absent file is only the presence byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class TInputChunks {
 public:
  TInputChunks(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // The next file, or nullopt when it is absent (even presence byte).
  std::optional<std::vector<uint8_t>> File() {
    if ((Byte() & 1) == 0) return std::nullopt;
    const size_t length = Byte() | static_cast<size_t>(Byte()) << 8;
    const size_t take = std::min(length, size_ - at_);
    std::vector<uint8_t> bytes(data_ + at_, data_ + at_ + take);
    at_ += take;
    return bytes;
  }
  // What is left, for targets that end with a stream of moves.
  const uint8_t* Rest() const { return data_ + at_; }
  size_t RestSize() const { return size_ - at_; }

  // The writer's side, for seeds.
  static void Append(std::vector<uint8_t>& out, const std::optional<std::vector<uint8_t>>& file) {
    if (!file) {
      out.push_back(0);
      return;
    }
    out.push_back(1);
    out.push_back(static_cast<uint8_t>(file->size()));
    out.push_back(static_cast<uint8_t>(file->size() >> 8));
    out.insert(out.end(), file->begin(), file->end());
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};
