#pragma once
// Reads a PNG from memory one row at a time as R, G, B bytes, with alpha
// after them when the picture has any, so that a large picture is shrunk as
// it is read and never held whole. Interlaced pictures cannot be read so:
// they are left to the whole-picture decoder.
#include <png.h>

#include <cstddef>
#include <cstdint>

class PngRows {
 public:
  PngRows(const uint8_t* data, size_t size);
  ~PngRows();
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  // True when the header was read and the rows can follow one by one.
  bool Readable() const { return readable_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int BytesPerPixel() const { return bytesPerPixel_; }
  // Reads the next row into `row` (Width() * BytesPerPixel() bytes); false
  // when the data is damaged.
  bool Next(uint8_t* row);

 private:
  static void Read(png_structp png, png_bytep out, png_size_t length);
  bool Start();

  const uint8_t* data_;
  size_t size_;
  size_t offset_ = 0;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  bool readable_ = false;
  int width_ = 0, height_ = 0, bytesPerPixel_ = 0;
};
