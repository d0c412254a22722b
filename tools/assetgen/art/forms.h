#pragma once
// The frames behind the options, help, records and name-entry screens and
// the yes/no dialog. Their middles stay plain and light: the game prints its
// texts over them in red and purple.
#include <vector>

#include "font_book.h"
#include "output_files.h"

// Forms.dat: 0 options (square), 1 help (4:3), 2 records and name entry
// (square), 3 the dialog (5:4).
std::vector<Bytes> FormsPack(const FontBook& fonts);
