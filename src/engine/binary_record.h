#pragma once
// Fixed-size little-endian records, encoded field by field at explicit offsets,
// and the 10-byte x87 extended real.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

using extended = long double;

class TRecordWriter {
 public:
  explicit TRecordWriter(size_t size) : bytes_(size, 0) {}
  void U8(size_t at, uint8_t v) { bytes_.at(at) = v; }
  void U16(size_t at, uint16_t v) { Little(at, v, 2); }
  void I32(size_t at, int32_t v) { Little(at, static_cast<uint32_t>(v), 4); }
  void U32(size_t at, uint32_t v) { Little(at, v, 4); }
  void F32(size_t at, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    Little(at, bits, 4);
  }
  void Extended(size_t at, extended v);
  void Bytes(size_t at, const void* data, size_t n) {
    if (at + n > bytes_.size()) throw std::out_of_range("record field");
    std::memcpy(bytes_.data() + at, data, n);
  }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  void Little(size_t at, uint64_t v, size_t n) {
    if (at + n > bytes_.size()) throw std::out_of_range("record field");
    for (size_t i = 0; i < n; ++i) bytes_[at + i] = static_cast<uint8_t>(v >> (8 * i));
  }
  std::vector<uint8_t> bytes_;
};

// Reads fields of one record inside a byte block; the caller checks the size.
class TRecordReader {
 public:
  TRecordReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  size_t Size() const { return size_; }
  uint8_t U8(size_t at) const { return data_[Checked(at, 1)]; }
  uint16_t U16(size_t at) const { return static_cast<uint16_t>(Little(at, 2)); }
  int32_t I32(size_t at) const { return static_cast<int32_t>(Little(at, 4)); }
  uint32_t U32(size_t at) const { return static_cast<uint32_t>(Little(at, 4)); }
  float F32(size_t at) const {
    uint32_t bits = U32(at);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
  }
  extended Extended(size_t at) const;

 private:
  size_t Checked(size_t at, size_t n) const {
    if (at + n > size_) throw std::out_of_range("record field");
    return at;
  }
  uint64_t Little(size_t at, size_t n) const {
    Checked(at, n);
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(data_[at + i]) << (8 * i);
    return v;
  }
  const uint8_t* data_;
  size_t size_;
};

// The 80-bit x87 format: 64-bit mantissa with explicit integer bit, 15-bit
// exponent biased by 16383, sign bit; little-endian.
void EncodeExtended(extended value, uint8_t out[10]);
extended DecodeExtended(const uint8_t in[10]);
