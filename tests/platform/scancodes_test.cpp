/*
 * Checks DirectInputCode, which turns SDL scancodes into the game's numeric key codes: a table of
 * named keys, the three letter rows counted from their leftmost key, and zero for unknown, unnamed
 * or out-of-range scancodes.
 */
#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include "platform/sdl_scancodes.h"

namespace {

// One expected pairing: an SDL scancode and the number DirectInputCode must return for it.
struct KeyCase {
  SDL_Scancode Scancode;
  int32_t Code;
};

// The codes the game names, plus the letter rows it types with.
constexpr KeyCase Cases[] = {
    {SDL_SCANCODE_ESCAPE, 1},
    {SDL_SCANCODE_1, 2},
    {SDL_SCANCODE_0, 11},
    {SDL_SCANCODE_BACKSPACE, 14},
    {SDL_SCANCODE_TAB, 15},
    {SDL_SCANCODE_Q, 16},
    {SDL_SCANCODE_RIGHTBRACKET, 27},
    {SDL_SCANCODE_RETURN, 28},
    {SDL_SCANCODE_LCTRL, 29},
    {SDL_SCANCODE_A, 30},
    {SDL_SCANCODE_APOSTROPHE, 40},
    {SDL_SCANCODE_LSHIFT, 42},
    {SDL_SCANCODE_Z, 44},
    {SDL_SCANCODE_PERIOD, 52},
    {SDL_SCANCODE_RSHIFT, 54},
    {SDL_SCANCODE_LALT, 56},
    {SDL_SCANCODE_F1, 59},
    {SDL_SCANCODE_F12, 88},
    {SDL_SCANCODE_KP_ENTER, 156},
    {SDL_SCANCODE_RCTRL, 157},
    {SDL_SCANCODE_RALT, 184},
    {SDL_SCANCODE_PAUSE, 197},
    {SDL_SCANCODE_UP, 200},
    {SDL_SCANCODE_LEFT, 203},
    {SDL_SCANCODE_RIGHT, 205},
    {SDL_SCANCODE_DOWN, 208},
    {SDL_SCANCODE_DELETE, 211},
};

TEST(ScanCodes, MapsTheKeysTheGameNames) {
  for (const KeyCase& c : Cases)
    EXPECT_EQ(DirectInputCode(c.Scancode), c.Code) << SDL_GetScancodeName(c.Scancode);
}

TEST(ScanCodes, LetterRowsAreContiguousFromTheLeft) {
  const SDL_Scancode top[] = {SDL_SCANCODE_Q, SDL_SCANCODE_W, SDL_SCANCODE_E, SDL_SCANCODE_R, SDL_SCANCODE_T,
                              SDL_SCANCODE_Y, SDL_SCANCODE_U, SDL_SCANCODE_I, SDL_SCANCODE_O, SDL_SCANCODE_P};
  const SDL_Scancode middle[] = {SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D,
                                 SDL_SCANCODE_F, SDL_SCANCODE_G, SDL_SCANCODE_H,
                                 SDL_SCANCODE_J, SDL_SCANCODE_K, SDL_SCANCODE_L};
  const SDL_Scancode bottom[] = {SDL_SCANCODE_Z, SDL_SCANCODE_X, SDL_SCANCODE_C, SDL_SCANCODE_V,
                                 SDL_SCANCODE_B, SDL_SCANCODE_N, SDL_SCANCODE_M};
  // Each row counts up from its first key: top[4] is T, so 16 + 4 = 20; the middle row starts at
  // 30 and the bottom at 44.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(DirectInputCode(top[i]), 16 + i);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(DirectInputCode(middle[i]), 30 + i);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(DirectInputCode(bottom[i]), 44 + i);
}

TEST(ScanCodes, UnnamedAndInvalidKeysGiveZero) {
  EXPECT_EQ(DirectInputCode(SDL_SCANCODE_UNKNOWN), 0);
  EXPECT_EQ(DirectInputCode(SDL_SCANCODE_AUDIOPLAY), 0);
  // Values below zero and past SDL_NUM_SCANCODES are not real scancodes; the conversion must still
  // answer 0 for them.
  EXPECT_EQ(DirectInputCode(static_cast<SDL_Scancode>(-5)), 0);
  EXPECT_EQ(DirectInputCode(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES + 3)), 0);
}

}  // namespace
