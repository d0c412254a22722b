#pragma once
// The two status pictures: the loading screen and the game-over banner.
#include "font_book.h"
#include "output_files.h"

Bytes LoadingPicture(const FontBook& fonts);   // loading.png, 800 x 600
Bytes GameOverPicture(const FontBook& fonts);  // gameover.png, 9:4
