#pragma once
// The free fonts the art is lettered with, loaded once through FreeType and
// shared by the picture lettering and the .wid font builder. Glyph outlines
// are turned into cairo paths directly (see lettering.h), so the faces belong
// to this object alone and their lifetime is plain.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>

enum class FontId {
  Title,     // Comfortaa Bold: headings, menu items, the title font
  Text,      // Liberation Sans Regular: the text font
  TextBold,  // Liberation Sans Bold: help text; glyphs Comfortaa lacks
};

class FontBook {
 public:
  FontBook();
  ~FontBook();
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  FT_Face Face(FontId id) const { return Faces_[static_cast<size_t>(id)]; }

 private:
  void Release();
  FT_Library Library_ = nullptr;
  std::array<FT_Face, 3> Faces_{};
};
