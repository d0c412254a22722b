/*
 * Opens the FreeType library and the three faces named in kFiles, in FontId order, and keeps them
 * for the object's lifetime. If any step fails it frees what was opened and throws. Release serves
 * both this failure path and the destructor.
 */
#include "font_book.h"

#include <stdexcept>
#include <string>

namespace {
// The Debian packages' font files; CMake finds them and hands the paths over.
constexpr std::array<const char*, 3> kFiles = {KELVARO_FONT_TITLE, KELVARO_FONT_TEXT, KELVARO_FONT_TEXT_BOLD};
}  // namespace

FontBook::FontBook() {
  if (FT_Init_FreeType(&Library_) != 0) throw std::runtime_error("FreeType cannot start");
  for (size_t i = 0; i < kFiles.size(); ++i) {
    if (FT_New_Face(Library_, kFiles[i], 0, &Faces_[i]) != 0) {
      // A throwing constructor never reaches the destructor, so the faces already opened are freed
      // here.
      Release();
      throw std::runtime_error(std::string("cannot read the font ") + kFiles[i]);
    }
  }
}

FontBook::~FontBook() { Release(); }

void FontBook::Release() {
  for (FT_Face& face : Faces_) {
    if (face) FT_Done_Face(face);
    // The handles are nulled, so a second call to Release frees nothing twice.
    face = nullptr;
  }
  if (Library_) FT_Done_FreeType(Library_);
  Library_ = nullptr;
}
