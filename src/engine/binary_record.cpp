/*
 * Converts long double to and from the 10-byte x87 extended layout and plugs it into the record
 * writer and reader. Encoding splits the value with frexp and rebuilds a 64-bit mantissa that
 * carries an explicit integer bit. Decoding reads the mantissa as an integer and scales it by the
 * exponent less 63, so normal and denormal values share one path.
 */
#include "engine/binary_record.h"

#include <cmath>
#include <limits>

void EncodeExtended(extended value, uint8_t out[10]) {
  uint64_t mantissa = 0;
  uint16_t exponentAndSign = 0;
  if (std::signbit(value)) exponentAndSign = 0x8000;
  extended magnitude = std::fabs(value);
  if (std::isnan(value)) {
    exponentAndSign |= 0x7FFF;
    mantissa = 0xC000000000000000ULL;
  } else if (std::isinf(value)) {
    exponentAndSign |= 0x7FFF;
    mantissa = 0x8000000000000000ULL;
  } else if (magnitude != 0) {
    int exponent = 0;
    extended fraction = std::frexp(magnitude, &exponent);  // [0.5, 1)
    // frexp's fraction is in [0.5, 1) while the x87 form is 1.m times a power of two, hence
    // exponent - 1: 1.0 gives fraction 0.5, exponent 1, biased 16383.
    int biased = exponent - 1 + 16383;
    if (biased <= 0) {  // denormal: shift the fraction down
      fraction = std::ldexp(fraction, biased - 1);
      biased = 0;
    }
    // Scaling by 2^64 puts the 0.5 bit at bit 63, the explicit integer bit, so 1.0 encodes as
    // 0x8000000000000000.
    mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
    exponentAndSign |= static_cast<uint16_t>(biased);
  }
  for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(mantissa >> (8 * i));
  out[8] = static_cast<uint8_t>(exponentAndSign);
  out[9] = static_cast<uint8_t>(exponentAndSign >> 8);
}

extended DecodeExtended(const uint8_t in[10]) {
  uint64_t mantissa = 0;
  for (int i = 0; i < 8; ++i) mantissa |= static_cast<uint64_t>(in[i]) << (8 * i);
  uint16_t exponentAndSign = static_cast<uint16_t>(in[8] | (in[9] << 8));
  bool negative = exponentAndSign & 0x8000;
  int biased = exponentAndSign & 0x7FFF;
  extended value;
  if (biased == 0x7FFF) {
    // Shifting out bit 63 ignores the integer bit: only an all-zero fraction reads as infinity.
    value = (mantissa << 1) == 0 ? std::numeric_limits<extended>::infinity()
                                 : std::numeric_limits<extended>::quiet_NaN();
  } else {
    // Denormals use the exponent 1 - 16383 with no integer bit. Decoding 1.0: mantissa 2^63,
    // biased 16383, and ldexp(2^63, -63) = 1.
    int exponent = biased == 0 ? 1 - 16383 : biased - 16383;
    value = std::ldexp(static_cast<extended>(mantissa), exponent - 63);
  }
  return negative ? -value : value;
}

void TRecordWriter::Extended(size_t at, extended v) {
  uint8_t raw[10];
  EncodeExtended(v, raw);
  Bytes(at, raw, 10);
}

extended TRecordReader::Extended(size_t at) const {
  // Checked throws out_of_range before any byte past the block is read.
  Checked(at, 10);
  return DecodeExtended(data_ + at);
}
