#pragma once
// The main menu's six items, plain and lit, and the animated title banner.
#include <vector>

#include "font_book.h"
#include "output_files.h"

// MainMenu.dat: for each item (new game, options, records, help, more games,
// quit) the plain picture, then the lit one.
std::vector<Bytes> MainMenuPack(const FontBook& fonts);
// GreenLabel.dat: 16 pictures of the "КЕЛЬВАРО" banner; a shine runs through
// it and the letters ride a wave.
std::vector<Bytes> TitleBannerPack(const FontBook& fonts);
