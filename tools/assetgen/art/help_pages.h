#pragma once
// The eight help pages: Russian text with the game's own pictures.
#include <vector>

#include "font_book.h"
#include "output_files.h"

// over1.png .. over8.png: the goal; the controls; creatures and stations;
// enemies; bonuses; the clock and the snowflake; lives and time; scoring.
std::vector<Bytes> HelpPages(const FontBook& fonts);
