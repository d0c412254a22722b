#pragma once
// The game reads keys as DirectInput scan codes (set 1; extended keys + 128);
// SDL reports USB-style scancodes. This table joins them.
#include <SDL_scancode.h>

#include <cstdint>

// The DirectInput code of a key, or 0 for keys the game cannot name.
int32_t DirectInputCode(SDL_Scancode scancode);
