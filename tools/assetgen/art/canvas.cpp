/*
 * Owns a cairo image surface and its drawing context, and applies a design-space scale so that
 * callers draw in their own units. The destructor releases the context before the surface, and
 * EncodePng streams the surface out as PNG bytes.
 */
#include "canvas.h"

#include <stdexcept>

Canvas::Canvas(int width, int height, Alpha alpha) : Canvas(width, height, width, height, alpha) {}

Canvas::Canvas(int width, int height, double designWidth, double designHeight, Alpha alpha) {
  // Opaque pictures use RGB24 and the others ARGB32.
  Surface_ = cairo_image_surface_create(alpha == Alpha::Opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                        width, height);
  Cr_ = cairo_create(Surface_);
  // A failed surface also leaves the context in an error state, so this one check covers both
  // creations.
  if (cairo_status(Cr_) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(Cr_);
    cairo_surface_destroy(Surface_);
    throw std::runtime_error("cannot create a picture");
  }
  // For example, a 170-pixel picture of a 100-unit design scales by 1.7.
  cairo_scale(Cr_, width / designWidth, height / designHeight);
  // Round joins and caps become the default for every shape drawn on this context.
  cairo_set_line_join(Cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(Cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(Cr_);
  cairo_surface_destroy(Surface_);
}

std::vector<uint8_t> Canvas::EncodePng() const {
  // Flushes any pending drawing before the pixels are read.
  cairo_surface_flush(Surface_);
  std::vector<uint8_t> bytes;
  // Cairo hands the PNG over in chunks, and each chunk is appended to the vector passed as the
  // closure.
  auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(Surface_, append, &bytes) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot encode a picture as PNG");
  return bytes;
}
