#pragma once
#include "output_files.h"

// UFO.png: the flying saucer that brings the hero in; its landing feet touch
// the first platform where the descent ends.
Bytes UfoPicture();
