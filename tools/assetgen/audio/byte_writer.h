#pragma once
// Little-endian byte output for the WAV and XM writers.
#include <cstdint>
#include <string_view>
#include <vector>

class ByteWriter {
 public:
  void U8(uint8_t v) { bytes_.push_back(v); }
  void U16(uint16_t v) {
    U8(static_cast<uint8_t>(v));
    U8(static_cast<uint8_t>(v >> 8));
  }
  void U32(uint32_t v) {
    U16(static_cast<uint16_t>(v));
    U16(static_cast<uint16_t>(v >> 16));
  }
  void Text(std::string_view s) {
    for (char c : s) U8(static_cast<uint8_t>(c));
  }
  // `s` cut or padded with zero bytes to exactly `width` bytes.
  void FixedText(std::string_view s, size_t width) {
    for (size_t i = 0; i < width; ++i) U8(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
  }
  void Zeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }
  size_t Size() const { return bytes_.size(); }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};
