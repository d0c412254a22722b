#include "monkey/monkey_hand.h"

#include <iterator>

namespace {
constexpr int32_t kArrows[] = {200, 203, 205, 208};
// Letters, digits and the space bar: what the name and country fields take.
constexpr int32_t kTextKeys[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 16, 17, 18, 19, 20, 21, 22, 23,
                                 24, 25, 30, 31, 32, 33, 34, 35, 36, 37, 38, 44, 45, 46, 47, 48, 49, 50, 57};
constexpr WindowEvent kWindowEvents[] = {WindowEvent::Close,    WindowEvent::Minimise,
                                         WindowEvent::Maximise, WindowEvent::Activate,
                                         WindowEvent::Activate, WindowEvent::CaptionDoubleClick};
}  // namespace

int32_t TMonkeyHand::PickKey() {
  const uint32_t roll = rng_.Next() % 100;
  if (roll < 40) return kArrows[rng_.Random(4)];
  if (roll < 54) return 28;   // Enter
  if (roll < 61) return 1;    // Esc
  if (roll < 64) return 197;  // Pause
  if (roll < 76) return kTextKeys[rng_.Random(static_cast<int32_t>(std::size(kTextKeys)))];
  if (roll < 82) return rng_.Random(2) ? 14 : 15;  // Backspace, Tab
  if (roll < 83) return 88;                        // F12, the boss key unless changed
  return 1 + rng_.Random(255);
}

void TMonkeyHand::Press(HeadlessEngine& eng, int32_t code, int frames) {
  if (heldFor_[code] > 0) eng.ReleaseKey(code);
  eng.PressKey(code);
  heldFor_[code] = frames;
  lastAction_ = "key " + std::to_string(code) + " for " + std::to_string(frames) + " frames";
}

void TMonkeyHand::Act(HeadlessEngine& eng) {
  for (int32_t code = 0; code < 256; ++code) {
    if (heldFor_[code] > 0 && --heldFor_[code] == 0) eng.ReleaseKey(code);
  }
  if (Chance(150000)) {
    // Half the presses are taps; the rest are held, arrows long enough to run.
    const int32_t code = PickKey();
    Press(eng, code, rng_.Random(2) ? 1 : 2 + rng_.Random(90));
  }
  if (Chance(2500)) {
    // A modifier with Enter: Alt+Enter switches the window mode (a restart).
    constexpr int32_t modifiers[] = {56, 184, 42, 29, 157};
    Press(eng, modifiers[rng_.Random(5)], 3);
    Press(eng, 28, 1);
  }
  if (Chance(30000)) {
    const float x = static_cast<float>(rng_.Random(1001)) / 1000.0f;
    const float y = static_cast<float>(rng_.Random(1001)) / 1000.0f;
    eng.MovePointer(x, y);
    if (Chance(900000)) {
      eng.MoveCursorScreen(static_cast<int>(x * 800), static_cast<int>(y * 600));
    } else {
      eng.MoveCursorScreen(-1 - rng_.Random(200), 600 + rng_.Random(200));  // off the window
    }
    lastAction_ = "pointer " + std::to_string(x) + ", " + std::to_string(y);
  }
  if (Chance(25000)) {
    eng.Click();
    lastAction_ = "click";
  }
  if (Chance(600)) {
    const WindowEvent event = kWindowEvents[rng_.Random(static_cast<int32_t>(std::size(kWindowEvents)))];
    eng.QueueWindowEvent(event);
    lastAction_ = "window event " + std::to_string(static_cast<int>(event));
  }
  if (Chance(40)) {
    eng.QueueWindowEvent(WindowEvent::Quit);
    lastAction_ = "quit";
  }
}
