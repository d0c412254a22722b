#pragma once
// Small pictures of the screen itself: the hit flash, the pointer and the
// particle spot.
#include "output_files.h"

Bytes SplashPicture();  // splash.png: the red flash over the whole field
Bytes CursorPicture();  // cursor.png: the pointer; its tip is the picture's centre
Bytes ParticleSpot();   // particle_clot.dds: a soft round white spot
