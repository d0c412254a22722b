/*
 * Turns an uncompressed 32-bit DDS file into RGBA bytes. DecodeDds checks the magic, the 124-byte
 * header size, the pixel format (32-byte structure, no FourCC, RGB flag, 32 bits a pixel) and the
 * sides. It then reads rows at the header's pitch when that pitch is flagged and at least one row
 * wide. Each channel mask becomes a Channel with a shift and a largest value, and every pixel is
 * scaled channel by channel to 0..255.
 */
#include "platform/sdl_dds_decoder.h"

#include <bit>
#include <cstring>

namespace {

constexpr size_t HeaderEnd = 128;  // magic + 124-byte header
constexpr uint32_t PitchFlag = 0x8;
constexpr uint32_t AlphaPixels = 0x1;
constexpr uint32_t FourCc = 0x4;
constexpr uint32_t RgbFlag = 0x40;
constexpr uint32_t MaxSide = 16384;

// Little-endian, whatever the host's byte order.
uint32_t Read32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// One channel's mask turned into a shift and a scale to 0..255.
struct Channel {
  uint32_t Mask = 0;
  int Shift = 0;
  uint32_t Max = 0;

  explicit Channel(uint32_t mask) : Mask(mask) {
    if (mask == 0) return;
    // Mask 0x0000FF00 gives Shift 8 and Max 255; a mask of 0 leaves Max at 0, so Extract returns
    // the absent value.
    Shift = std::countr_zero(mask);
    Max = mask >> Shift;
  }
  uint8_t Extract(uint32_t pixel, uint8_t absent) const {
    if (Max == 0) return absent;
    uint64_t v = (pixel & Mask) >> Shift;
    // Rounded scaling: a 5-bit channel (Max 31) holding 16 gives (4080 + 15) / 31 = 132. A 64-bit
    // v keeps v * 255 from overflowing.
    return static_cast<uint8_t>((v * 255 + Max / 2) / Max);
  }
};

}  // namespace

bool LooksLikeDds(const uint8_t* data, size_t size) { return size >= 4 && std::memcmp(data, "DDS ", 4) == 0; }

std::optional<RgbaImage> DecodeDds(const uint8_t* data, size_t size) {
  if (size < HeaderEnd || !LooksLikeDds(data, size) || Read32(data + 4) != 124) return std::nullopt;
  const uint32_t flags = Read32(data + 8);
  const uint32_t height = Read32(data + 12);
  const uint32_t width = Read32(data + 16);
  const uint32_t pitchField = Read32(data + 20);
  const uint8_t* format = data + 76;
  const uint32_t formatFlags = Read32(format + 4);
  if (Read32(format) != 32 || (formatFlags & FourCc) != 0 || (formatFlags & RgbFlag) == 0 ||
      Read32(format + 12) != 32)
    return std::nullopt;
  if (width == 0 || height == 0 || width > MaxSide || height > MaxSide) return std::nullopt;

  const size_t rowBytes = size_t{width} * 4;
  // Width 10 gives rowBytes 40. A flagged pitch of 48 is used; an unflagged pitch, or one below
  // 40, falls back to 40.
  const size_t pitch = (flags & PitchFlag) != 0 && pitchField >= rowBytes ? pitchField : rowBytes;
  // The last row needs only rowBytes, not a whole pitch; height is at least 1 here, so height - 1
  // cannot wrap.
  if (size - HeaderEnd < pitch * (height - 1) + rowBytes) return std::nullopt;

  const Channel red(Read32(format + 16)), green(Read32(format + 20)), blue(Read32(format + 24));
  const Channel alpha((formatFlags & AlphaPixels) != 0 ? Read32(format + 28) : 0);

  RgbaImage image;
  image.Width = static_cast<int>(width);
  image.Height = static_cast<int>(height);
  image.Pixels.resize(rowBytes * height);
  uint8_t* out = image.Pixels.data();
  for (uint32_t y = 0; y < height; ++y) {
    const uint8_t* row = data + HeaderEnd + pitch * y;
    for (uint32_t x = 0; x < width; ++x) {
      const uint32_t pixel = Read32(row + x * 4);
      *out++ = red.Extract(pixel, 0);
      *out++ = green.Extract(pixel, 0);
      *out++ = blue.Extract(pixel, 0);
      *out++ = alpha.Extract(pixel, 255);
    }
  }
  return image;
}
