#pragma once
// The exit promotion screen's sample set-up: wdata/config.ini, its pictures,
// the two files its buttons open, and the Internet shortcuts play.url and
// moregames.url beside the program.
#include <filesystem>

#include "font_book.h"

void WritePromoScreen(const std::filesystem::path& out, const FontBook& fonts);
