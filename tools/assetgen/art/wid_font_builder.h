#pragma once
// Rasterises one of the book's fonts into the game's .wid bitmap font: white
// letters with a dark outline on a transparent atlas, for all printable CP866
// codes.
#include "engine/wid_font.h"
#include "font_book.h"

struct WidFontStyle {
  FontId Font;
  int LineHeight;         // H: pixels from a line's top to its bottom
  double Outline;         // dark outline around the letters, pixels (0: none)
  double CapitalAdvance;  // average advance of the capitals, in line heights
};

TWidFont BuildWidFont(const FontBook& book, const WidFontStyle& style);

// The Unicode character CP866 puts at each code, 0 for the control codes.
std::array<char32_t, 256> Cp866Table();
