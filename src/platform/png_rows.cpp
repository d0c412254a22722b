#include "platform/png_rows.h"

#include <csetjmp>
#include <cstring>

namespace {
constexpr png_uint_32 MaxSide = 1 << 16;  // as the header check elsewhere

// Damage is reported by the caller's outcome, not on the terminal.
void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Ignore(png_structp, png_const_charp) {}
}  // namespace

PngRows::PngRows(const uint8_t* data, size_t size) : data_(data), size_(size) {
  png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &Fail, &Ignore);
  if (png_ != nullptr) info_ = png_create_info_struct(png_);
  if (info_ != nullptr) readable_ = Start();
}

PngRows::~PngRows() {
  if (png_ != nullptr) png_destroy_read_struct(&png_, info_ != nullptr ? &info_ : nullptr, nullptr);
}

void PngRows::Read(png_structp png, png_bytep out, png_size_t length) {
  auto* self = static_cast<PngRows*>(png_get_io_ptr(png));
  if (length > self->size_ - self->offset_) png_error(png, "truncated");
  std::memcpy(out, self->data_ + self->offset_, length);
  self->offset_ += length;
}

// libpng reports errors by jumping back here: no object with a destructor
// lives between the jump and its target.
bool PngRows::Start() {
  if (setjmp(png_jmpbuf(png_))) return false;
  png_set_read_fn(png_, this, &PngRows::Read);
  png_read_info(png_, info_);
  const png_uint_32 width = png_get_image_width(png_, info_), height = png_get_image_height(png_, info_);
  if (width == 0 || height == 0 || width > MaxSide || height > MaxSide) return false;
  if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE) return false;
  // Every kind of PNG becomes 8-bit R, G, B and, when it has any, alpha.
  png_set_expand(png_);
  png_set_strip_16(png_);
  png_set_gray_to_rgb(png_);
  png_read_update_info(png_, info_);
  const int channels = png_get_channels(png_, info_);
  if (channels != 3 && channels != 4) return false;
  width_ = static_cast<int>(width);
  height_ = static_cast<int>(height);
  bytesPerPixel_ = channels;
  return png_get_rowbytes(png_, info_) == static_cast<size_t>(width_) * bytesPerPixel_;
}

bool PngRows::Next(uint8_t* row) {
  if (!readable_) return false;
  if (setjmp(png_jmpbuf(png_))) {
    readable_ = false;
    return false;
  }
  png_read_row(png_, row, nullptr);
  return true;
}
