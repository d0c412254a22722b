/*
 * Picks each frame's input for the monkey from one seeded generator. Act first calls PressKeys,
 * which counts down the keys already held and lets go of those whose time is up. PressKeys may
 * then press a key that PickKey weights by the current state, and now and then a modifier together
 * with Enter or a letter. Act then moves the pointer and clicks, both more often on the promotion
 * screen, and SendWindowEvents queues window commands. Every key press goes through Press, which
 * stores in heldFor_ how many frames the key stays down and notes the action in lastAction_.
 */
#include "monkey/monkey_hand.h"

#include <iterator>

#include "shell/game_states.h"

namespace GS = GameStates;

namespace {
// Scan codes Up, Left, Right and Down, the same values as the Scan constants of the menu driver.
constexpr int32_t kArrows[] = {200, 203, 205, 208};
// Letters, digits and the space bar: what the name and country fields take.
constexpr int32_t kTextKeys[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 16, 17, 18, 19, 20, 21, 22, 23,
                                 24, 25, 30, 31, 32, 33, 34, 35, 36, 37, 38, 44, 45, 46, 47, 48, 49, 50, 57};
// The codes 56, 42, 29 and 157 are left Alt, left Shift, left Ctrl and right Ctrl in the driver's
// Scan table.
constexpr int32_t kModifiers[] = {56, 184, 42, 54, 29, 157};
constexpr WindowEvent kWindowEvents[] = {WindowEvent::Close, WindowEvent::Minimise, WindowEvent::Maximise,
                                         WindowEvent::Activate, WindowEvent::CaptionDoubleClick};
}  // namespace

// The thresholds add up over roll 0 to 999. In play, 0 to 899 gives an arrow, up to 909 Esc and up
// to 919 Pause. Rolls from 920 fall through to the shared table, and since each is at least 825
// they all become a random code. When paused, rolls under 300 give Pause. Elsewhere a roll of 700,
// for example, picks a text key. Random(n) gives 0 to n-1, as indexing the four arrows with
// Random(4) needs, so the last line yields codes 1 to 255.
int32_t TMonkeyHand::PickKey(uint8_t state) {
  const uint32_t roll = rng_.Next() % 1000;
  if (state == GS::Playing) {
    if (roll < 900) return kArrows[rng_.Random(4)];
    if (roll < 910) return 1;    // Esc
    if (roll < 920) return 197;  // Pause
  } else if (state == GS::Paused && roll < 300) {
    return 197;
  }
  if (roll < 400) return kArrows[rng_.Random(4)];
  if (roll < 540) return 28;  // Enter
  if (roll < 610) return 1;   // Esc
  if (roll < 630) return 197;
  if (roll < 760) return kTextKeys[rng_.Random(static_cast<int32_t>(std::size(kTextKeys)))];
  if (roll < 820) return rng_.Random(2) ? 14 : 15;  // Backspace, Tab
  if (roll < 825) return 88;                        // F12, the boss key unless changed
  return 1 + rng_.Random(255);
}

// A key that is still held is released first, so the engine sees a fresh press and the count
// starts again instead of adding to the old one.
void TMonkeyHand::Press(HeadlessEngine& eng, int32_t code, int frames) {
  if (heldFor_[code] > 0) eng.ReleaseKey(code);
  eng.PressKey(code);
  heldFor_[code] = frames;
  lastAction_ = "key " + std::to_string(code) + " for " + std::to_string(frames) + " frames";
}

void TMonkeyHand::PressKeys(HeadlessEngine& eng, uint8_t state) {
  // A count that reaches zero on this frame releases its key; a count of zero means the key is
  // already up, and the && keeps it from being decremented below zero.
  for (int32_t code = 0; code < 256; ++code) {
    if (heldFor_[code] > 0 && --heldFor_[code] == 0) eng.ReleaseKey(code);
  }
  const bool playing = state == GS::Playing;
  if (Chance(playing ? 80000 : 120000)) {
    // In play the arrows are held long enough to run and to jump high.
    const int32_t code = PickKey(state);
    // Half the presses last one frame. The rest last 2 to 151 frames in play (2 + 0..149) and 2 to
    // 61 frames elsewhere.
    const int frames = rng_.Random(2) ? 1 : 2 + rng_.Random(playing ? 150 : 60);
    Press(eng, code, frames);
  }
  // The modifier is held for 3 frames and the second key for 1, so the second key goes down while
  // the modifier is still down.
  if (Chance(500)) {
    // A modifier held with Enter or a letter: Alt+Enter switches the window
    // mode (a restart), others try the boss key's combinations.
    Press(eng, kModifiers[rng_.Random(static_cast<int32_t>(std::size(kModifiers)))], 3);
    Press(eng, rng_.Random(2) ? 28 : kTextKeys[rng_.Random(static_cast<int32_t>(std::size(kTextKeys)))], 1);
  }
}

// x and y run from 0 to 1 in steps of 0.001. In 95% of the moves the screen cursor follows them
// over an 800 by 600 area. The other 5% put it left of and below that area, at x -1 to -200 and y
// 600 to 799.
void TMonkeyHand::MovePointer(HeadlessEngine& eng) {
  const float x = static_cast<float>(rng_.Random(1001)) / 1000.0f;
  const float y = static_cast<float>(rng_.Random(1001)) / 1000.0f;
  eng.MovePointer(x, y);
  if (Chance(950000)) {
    eng.MoveCursorScreen(static_cast<int>(x * 800), static_cast<int>(y * 600));
  } else {
    eng.MoveCursorScreen(-1 - rng_.Random(200), 600 + rng_.Random(200));  // off the window
  }
  lastAction_ = "pointer " + std::to_string(x) + ", " + std::to_string(y);
}

// Activation is tried (2% of frames) only while the view reports the window minimised or waiting.
// Another window command comes in 0.04% of frames, and Quit in 0.003%.
void TMonkeyHand::SendWindowEvents(HeadlessEngine& eng, const TMonkeyView& view) {
  if (view.WaitingForWindow && Chance(20000)) {
    eng.QueueWindowEvent(WindowEvent::Activate);
    lastAction_ = "activation";
  }
  if (Chance(400)) {
    const WindowEvent event = kWindowEvents[rng_.Random(static_cast<int32_t>(std::size(kWindowEvents)))];
    eng.QueueWindowEvent(event);
    lastAction_ = "window event " + std::to_string(static_cast<int>(event));
  }
  if (Chance(30)) {
    eng.QueueWindowEvent(WindowEvent::Quit);
    lastAction_ = "quit";
  }
}

// On the promotion screen the pointer moves in 15% of frames and a click comes in 8%. Elsewhere
// the rates are 3% and 2.5%.
void TMonkeyHand::Act(HeadlessEngine& eng, const TMonkeyView& view) {
  PressKeys(eng, view.State);
  const bool pointing = view.State == GS::ExitPromo;
  if (Chance(pointing ? 150000 : 30000)) MovePointer(eng);
  if (Chance(pointing ? 80000 : 25000)) {
    eng.Click();
    lastAction_ = "click";
  }
  SendWindowEvents(eng, view);
}
