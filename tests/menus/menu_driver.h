#pragma once
// Drives a whole game on the headless engine through its menus: keys, the
// pointer in field units (window mode, the window at the screen's corner) and
// clicks, one frame at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/cp866.h"
#include "menus/exit_menu.h"
#include "menus/help_menu.h"
#include "menus/main_menu.h"
#include "menus/options_menu.h"
#include "menus/record_input_menu.h"
#include "menus/records_menu.h"
#include "support/test_game.h"

namespace Scan {
inline constexpr int32_t Esc = 1, Backspace = 14, Tab = 15, Enter = 28, Pause = 197;
inline constexpr int32_t Up = 200, Down = 208, Left = 203, Right = 205;
inline constexpr int32_t LeftShift = 42, LeftAlt = 56, LeftCtrl = 29, RightCtrl = 157;
inline constexpr int32_t Digit1 = 2, F1 = 59, F12 = 88;
inline constexpr int32_t LetterQ = 16, LetterA = 30, LetterZ = 44;  // Й, Ф, Я
}  // namespace Scan

class MenuDriver : public ::testing::Test {
 protected:
  void SetUp() override { G.Start(); }

  // Keys pressed together, for one frame.
  void Tap(std::initializer_list<int32_t> keys) {
    for (int32_t key : keys) G.Eng.TapKey(key);
    G.RunFrames(1);
  }
  void Tap(int32_t key) { Tap({key}); }
  // A key tapped while modifiers are held.
  void TapWith(std::initializer_list<int32_t> held, int32_t key) {
    for (int32_t modifier : held) G.Eng.PressKey(modifier);
    G.RunFrames(1);  // the modifiers go down a frame before the key
    Tap(key);
    for (int32_t modifier : held) G.Eng.ReleaseKey(modifier);
  }
  void Type(std::initializer_list<int32_t> keys) {
    for (int32_t key : keys) Tap(key);
  }

  // The pointer moved to a point of the field, for one frame.
  void PointAt(double x, double y) {
    G.Eng.MoveCursorScreen(static_cast<int>(std::lround((x + 16) * 25)),
                           static_cast<int>(std::lround((12 - y) * 25)));
    G.RunFrames(1);
  }
  void ClickAt(double x, double y) {
    G.Eng.MoveCursorScreen(static_cast<int>(std::lround((x + 16) * 25)),
                           static_cast<int>(std::lround((12 - y) * 25)));
    G.Eng.Click();
    G.RunFrames(1);
  }

  uint8_t State() const { return G.Form.GameState; }
  bool Shown(int32_t sprite) const {
    const auto* s = G.Eng.FindSprite(sprite);
    return s != nullptr && s->Shown;
  }
  int MenuClicks() const {
    const auto& log = G.Eng.SoundLog();
    return static_cast<int>(std::count(log.begin(), log.end(), "sound\\mainmenuchg.WAV"));
  }
  // A print of the last frame, by its UTF-8 text.
  const HeadlessEngine::Print* Printed(const std::string& utf8) const {
    const std::string text = Cp866(utf8);
    for (const auto& print : G.Eng.LastFramePrints())
      if (print.Text == text) return &print;
    return nullptr;
  }
  static bool IsPurple(const HeadlessEngine::Print* print) {
    return print != nullptr && print->Color[0] == 0.65f && print->Color[2] == 0.6f;
  }

  TMainMenu& Main() { return *G.Form.MainMenu; }
  THelpMenu& Help() { return *G.Form.HelpMenu; }
  TExitMenu& Dialog() { return *G.Form.ExitMenu; }
  TOptMenu& Options() { return *G.Form.OptMenu; }
  TRecordsMenu& RecordsScreen() { return *G.Form.RecordsMenu; }
  TRecordInputMenu& Entry() { return *G.Form.RecordInputMenu; }

  // Selects a main-menu item with the keys and presses Enter.
  void ChooseItem(uint8_t item) {
    while (Main().Selected != item) Tap(Scan::Down);
    Tap(Scan::Enter);
  }
  // The game as the frame update leaves it when the last life is lost.
  void LoseLastLife(int32_t score) {
    G.Game().SetScore(score);
    G.Game().Stopped = true;
    G.Eng.iSpriteShow(G.Form.GameOverSprite);
    G.Form.Timer6.SetEnabled(true, G.Eng.TickCount());
  }
  // Runs frames of 100 ms until `ms` milliseconds have passed.
  void Wait(uint32_t ms) { G.RunFrames(static_cast<int>(ms / 100), 100); }

  TTestGame G;
};
