#pragma once
// Each monster's own drawing, called through DrawEnemy (enemies.h).
#include <cairo.h>

#include "enemies.h"

void DrawChomper(cairo_t* cr, EnemyAction action, int frame);
void DrawBouncer(cairo_t* cr, EnemyAction action, int frame);
void DrawBeetle(cairo_t* cr, EnemyAction action, int frame);
void DrawCroc(cairo_t* cr, EnemyAction action, int frame);
