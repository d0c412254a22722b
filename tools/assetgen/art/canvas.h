#pragma once
// A cairo picture being drawn: the surface, its context, and the design space
// the families draw in (a sprite is designed in 100 x 100 units whatever its
// pixel size, so one drawing serves the pack and the help pages alike).
#include <cairo.h>

#include <cstdint>
#include <vector>

class Canvas {
 public:
  // Opaque pictures (full-screen backdrops, panoramas) carry no alpha channel.
  enum class Alpha { Transparent, Opaque };

  Canvas(int width, int height, Alpha alpha = Alpha::Transparent);
  // The design space: (0, 0)..(designWidth, designHeight) covers the picture.
  Canvas(int width, int height, double designWidth, double designHeight, Alpha alpha = Alpha::Transparent);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Cr() const { return Cr_; }

  std::vector<uint8_t> EncodePng() const;

 private:
  cairo_surface_t* Surface_;
  cairo_t* Cr_;
};

// Saves the context on construction and restores it when the scope ends.
class SavedState {
 public:
  explicit SavedState(cairo_t* cr) : Cr_(cr) { cairo_save(cr); }
  ~SavedState() { cairo_restore(Cr_); }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  cairo_t* Cr_;
};
