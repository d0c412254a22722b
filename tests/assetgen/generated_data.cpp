/*
 * Helpers for the art tests. They open the generated data folder, count a pack's images from its
 * first word, and decode PNG bytes through cairo into a width, a height and a per-pixel alpha map.
 * InkBox then measures the visible part of a picture as fractions of its size.
 */
#include "generated_data.h"

#include <cairo.h>

#include <cstring>

#include "session/art_pack.h"

TProgramFolder GeneratedFolder() { return TProgramFolder(KELVARO_DATA_DIR); }

size_t PackImageCount(const TProgramFolder& folder, std::string_view pack) {
  auto bytes = folder.ReadFile(pack);
  // An unreadable file, or one shorter than 8 bytes, counts as holding no images.
  if (!bytes || bytes->size() < 8) return 0;
  const uint32_t first =
      (*bytes)[0] | (*bytes)[1] << 8 | (*bytes)[2] << 16 | static_cast<uint32_t>((*bytes)[3]) << 24;
  // The first little-endian word is divided by 8: 96 gives 12 images.
  return first / 8;
}

namespace {
struct Reader {
  const std::vector<uint8_t>* Bytes;
  size_t At = 0;
};

cairo_status_t Read(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<Reader*>(closure);
  // A request past the end fails the read, so truncated PNG data makes cairo report an error.
  if (r->At + length > r->Bytes->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->Bytes->data() + r->At, length);
  r->At += length;
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::optional<Picture> DecodePng(const std::vector<uint8_t>& bytes) {
  Reader reader{&bytes};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(Read, &reader);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return std::nullopt;
  }
  Picture p;
  p.Width = cairo_image_surface_get_width(s);
  p.Height = cairo_image_surface_get_height(s);
  // cairo gives RGB24 for a PNG without alpha, and such pictures keep the 255 fill everywhere.
  p.Opaque = cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24;
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  p.Alpha.resize(static_cast<size_t>(p.Width) * p.Height, 255);
  if (!p.Opaque) {
    for (int y = 0; y < p.Height; ++y)
      for (int x = 0; x < p.Width; ++x) {
        uint32_t px;
        // Each ARGB32 pixel is a native-endian 32-bit word with alpha in its top 8 bits.
        std::memcpy(&px, data + static_cast<size_t>(y) * stride + 4 * x, 4);
        p.Alpha[static_cast<size_t>(y) * p.Width + x] = static_cast<uint8_t>(px >> 24);
      }
  }
  cairo_surface_destroy(s);
  return p;
}

std::optional<Picture::Box> Picture::InkBox() const {
  int top = Height, bottom = -1, left = Width, right = -1;
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x)
      if (AlphaAt(x, y) > 128) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
  // Only alpha above 128 counts as ink. A picture with none leaves bottom at −1 and has no box.
  if (bottom < 0) return std::nullopt;
  // Bottom and Right lie one past the last inked row and column. Ink in rows 10..89 of 100 gives a
  // Top of 0.10 and a Bottom of 0.90.
  return Box{static_cast<double>(top) / Height, static_cast<double>(bottom + 1) / Height,
             static_cast<double>(left) / Width, static_cast<double>(right + 1) / Width};
}
