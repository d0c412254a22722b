#pragma once
// The pick-ups: score coins, crystals, the snowflake, the extra life and the
// clock. Designed in the 100 x 100 sprite space, centred.
#include <cairo.h>

#include <vector>

#include "font_book.h"
#include "output_files.h"

enum class ScoreCoin { Plus100, Plus50, Plus10, Minus10 };

void DrawScoreCoin(cairo_t* cr, const FontBook& fonts, ScoreCoin coin);
// Crystal kinds 1..3, each with its own cut and colour; `frame` animates it.
void DrawCrystal(cairo_t* cr, int kind, int frame);
void DrawSnowflake(cairo_t* cr, int frame);
void DrawLifePlus(cairo_t* cr, const FontBook& fonts);
void DrawClock(cairo_t* cr);

std::vector<Bytes> ScoresPack(const FontBook& fonts);  // Scores.dat: +100, +50, +10, -10
std::vector<Bytes> CrystalPack(int kind);              // Crystal1.dat 3, Crystal2.dat 2, Crystal3.dat 3
std::vector<Bytes> SnowPack();                         // Snow.dat: 5 pictures of a turning flake
Bytes LifePlusPicture(const FontBook& fonts);          // life_plus.png
Bytes ClockPicture();                                  // clock.png
