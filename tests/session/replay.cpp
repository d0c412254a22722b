/*
 * Turns replay text into a seed and spans of held keys, plays it on a test game seeded from it,
 * and returns a text dump. Parse strips '#' comments, accepts "seed N" only before the first span,
 * and reads each span as a frame count followed by named or numeric keys. The player presses and
 * releases only the keys that change between spans, then runs the span's frames one at a time. A
 * fresh intro (UFO counter at 160) opens a per-level log, and that log is written to the dump at
 * the next level start or at the end, followed by a final state line.
 */
#include "replay.h"

#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "hero/hero.h"
#include "session/game.h"
#include "support/test_game.h"
#include "world/enemy.h"
#include "world/freak.h"

namespace {

// Named keys; any other key is given by its number.
const std::map<std::string, int32_t>& KeyCodes() {
  static const std::map<std::string, int32_t> codes{{"LEFT", 203}, {"RIGHT", 205}, {"UP", 200},   {"DOWN", 208},
                                                    {"ENTER", 28}, {"ESC", 1},     {"PAUSE", 197}};
  return codes;
}

std::optional<int32_t> KeyCode(const std::string& word) {
  const auto named = KeyCodes().find(word);
  if (named != KeyCodes().end()) return named->second;
  // Digits only, at most three of them, checked before stoi so it cannot overflow; the value must
  // then fall in 1..255.
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos || word.size() > 3) return std::nullopt;
  const int code = std::stoi(word);
  if (code < 1 || code > 255) return std::nullopt;
  return code;
}

// What happened during one level (or one attempt at it, after a time-up).
struct TLevelLog {
  int32_t Number = 0;
  int32_t HandedOver = 0;
  int32_t Lost = 0;
  int32_t Stomped = 0;
  int32_t Frames = 0;  // frames of play, up to the end of the level or the game
  int32_t Score = 0;   // as the level left them
  int32_t Lives = 0;
  std::vector<uint8_t> Removed;  // per creature, as last seen
  std::vector<uint8_t> Hit;      // per enemy: dying or dead
};

class TReplayPlayer {
 public:
  explicit TReplayPlayer(uint32_t seed) : G(seed) {}

  std::string Play(const TReplay& replay) {
    G.Start();
    std::set<int32_t> held;
    for (const TReplay::TSpan& span : replay.Spans) {
      const std::set<int32_t> wanted(span.Keys.begin(), span.Keys.end());
      // Only keys whose state differs from the previous span are released or pressed.
      for (int32_t key : held)
        if (!wanted.count(key)) G.Eng.ReleaseKey(key);
      for (int32_t key : wanted)
        if (!held.count(key)) G.Eng.PressKey(key);
      held = wanted;
      for (int32_t i = 0; i < span.Frames; ++i) Frame();
    }
    if (LevelOpen) Close();
    char last[128];
    const THero* hero = G.Game().Hero.get();
    std::snprintf(last, sizeof last, "end: state %d, hero %.3f %.3f\n", G.Form.GameState,
                  hero ? static_cast<double>(hero->X) : 0.0, hero ? static_cast<double>(hero->Y) : 0.0);
    Dump << last;
    return Dump.str();
  }

 private:
  void Frame() {
    // The sound log is cleared every frame, so each handover sound is counted once.
    G.Eng.ClearSoundLog();
    G.RunFrames(1);
    TGame& game = G.Game();
    // StartLevel leaves the UFO at the top; the first update moves it.
    if (game.Intro && game.UfoCounter == 160) {
      if (LevelOpen) Close();
      LevelOpen = true;
      Current = TLevelLog{};
      Current.Number = game.GetLevel();
      Current.Removed.assign(game.Freaks.size(), 0);
      Current.Hit.assign(game.Enemies.size(), 0);
      return;
    }
    // Frames outside the game states, such as the menus, are ignored.
    if (!LevelOpen || !GameStates::InGameStates(G.Form.GameState)) return;
    // After the game is over the form starts a new one: keep what the level left.
    Current.Score = game.GetScore();
    Current.Lives = game.GetLives();
    // Counts only frames of live play, excluding stopped and non-playing states.
    if (G.Form.GameState == GameStates::Playing && !game.Stopped) ++Current.Frames;
    for (const std::string& sound : G.Eng.SoundLog())
      if (sound.find("demutation") != std::string::npos) ++Current.HandedOver;
    // Each creature's removal is counted once, and the loop bounds cover lists whose sizes differ
    // from the level's start.
    for (size_t i = 0; i < game.Freaks.size() && i < Current.Removed.size(); ++i) {
      if (game.Freaks[i]->Removed && !Current.Removed[i]) {
        Current.Removed[i] = 1;
        ++Removals;
      }
    }
    for (size_t i = 0; i < game.Enemies.size() && i < Current.Hit.size(); ++i) {
      const bool hit = game.Enemies[i]->Dying || game.Enemies[i]->Dead;
      // A stomp counts on the frame an enemy first becomes dying or dead.
      if (hit && !Current.Hit[i]) ++Current.Stomped;
      Current.Hit[i] = hit;
    }
  }

  void Close() {
    // Every removal that was not a handover counts as lost.
    Current.Lost = Removals - Current.HandedOver;
    char line[200];
    std::snprintf(line, sizeof line, "level %d: score %d, lives %d, handed over %d, lost %d, stomped %d, frames %d\n",
                  Current.Number, Current.Score, Current.Lives, Current.HandedOver, Current.Lost, Current.Stomped,
                  Current.Frames);
    Dump << line;
    LevelOpen = false;
    // Removals counts across the level, so it restarts at zero for the next one.
    Removals = 0;
  }

  TTestGame G;
  bool LevelOpen = false;
  TLevelLog Current;
  int32_t Removals = 0;
  std::ostringstream Dump;
};

}  // namespace

std::optional<TReplay> TReplay::Parse(std::string_view text, std::string& error) {
  TReplay replay;
  std::istringstream lines{std::string(text)};
  std::string line;
  // Line numbers are kept only for error messages; blank and comment-only lines are skipped.
  for (int number = 1; std::getline(lines, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;
    const auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    if (first == "seed") {
      long long seed = -1;
      // The seed must fit in 32 bits and precede every span. A repeated seed before the spans
      // simply replaces the earlier one.
      if (!(words >> seed) || seed < 0 || seed > 0xFFFFFFFFLL || !replay.Spans.empty())
        return fail("a seed is a number from 0 to 4294967295, given before the first span");
      replay.Seed = static_cast<uint32_t>(seed);
      continue;
    }
    // At most six digits, so stoi cannot overflow.
    if (first.find_first_not_of("0123456789") != std::string::npos || first.size() > 6)
      return fail("expected a frame count or 'seed'");
    TSpan span;
    span.Frames = std::stoi(first);
    for (std::string key; words >> key;) {
      const auto code = KeyCode(key);
      if (!code) return fail("unknown key '" + key + "'");
      span.Keys.push_back(*code);
    }
    replay.Spans.push_back(std::move(span));
  }
  return replay;
}

// A fresh player seeded from the replay, so the same text always gives the same dump.
std::string PlayReplay(const TReplay& replay) { return TReplayPlayer(replay.Seed).Play(replay); }
