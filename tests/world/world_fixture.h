#pragma once
// A game whose shared resources (hero, sand clock, art in memory) are made, on
// the headless engine, and into whose lists a test puts the objects it needs.
// The form stays in its main menu, so nothing moves unless the test says so.
//
// The program folder holds small stand-in art packs with the right number of
// pictures each: the headless engine never decodes a picture, and what the
// objects are checked on is which picture (texture key) they show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hero/hero.h"
#include "session/game.h"
#include "support/test_game.h"
#include "world/bonus.h"
#include "world/demutator.h"
#include "world/enemy.h"
#include "world/freak.h"
#include "world/platform.h"

// Writes an art pack of `count` pictures of a few bytes each.
inline void WriteArtPack(const std::filesystem::path& file, uint32_t count) {
  std::vector<uint8_t> bytes(8 * count);
  for (uint32_t k = 0; k < count; ++k) {
    const uint32_t offset = static_cast<uint32_t>(bytes.size()), size = 4;
    for (int b = 0; b < 4; ++b) {
      bytes[8 * k + b] = static_cast<uint8_t>(offset >> (8 * b));
      bytes[8 * k + 4 + b] = static_cast<uint8_t>(size >> (8 * b));
    }
    for (uint8_t c : {uint8_t{'i'}, uint8_t{'m'}, uint8_t{'g'}, static_cast<uint8_t>(k)}) bytes.push_back(c);
  }
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
}

// Every pack the hero, the world objects, the banner and the sand clock read.
inline void WriteWorldArt(const std::filesystem::path& programFolder) {
  const std::pair<const char*, uint32_t> packs[] = {
      {"Cosmonaut.dat", 12}, {"Sandclock.dat", 7},   {"GreenLabel.dat", 16}, {"Blocks.dat", 4},
      {"Scores.dat", 4},     {"Crystal1.dat", 3},    {"Crystal2.dat", 2},    {"Crystal3.dat", 3},
      {"Snow.dat", 5},       {"hedgehog.dat", 6},    {"caterpillar.dat", 16}, {"fish.dat", 12},
      {"snail.dat", 12},     {"Demutators.dat", 12}, {"Enemy1.dat", 20},     {"Enemy2.dat", 15},
      {"Enemy3.dat", 14},    {"Enemy4.dat", 14},
  };
  for (const auto& [name, count] : packs) WriteArtPack(programFolder / "data" / name, count);
}

class WorldTest : public ::testing::Test {
 public:
  void SetUp() override {
    WriteWorldArt(g.Dir.Path());
    g.Start();
    Game().CreateResources();
    Game().Stopped = false;
    Hero().X = -14;  // out of everyone's way unless a test moves it
    Hero().Y = 10;
  }

  TGame& Game() { return g.Game(); }
  THero& Hero() { return *g.Game().Hero; }
  HeadlessEngine& Eng() { return g.Eng; }

  // The key of the texture a sprite shows; 0 when it shows none.
  int32_t ShownKey(int32_t sprite) const {
    const auto* s = g.Eng.FindSprite(sprite);
    if (s == nullptr) return 0;
    const auto* t = g.Eng.FindTexture(s->Texture);
    return t != nullptr ? t->Key : 0;
  }
  bool Shown(int32_t sprite) const {
    const auto* s = g.Eng.FindSprite(sprite);
    return s != nullptr && s->Shown;
  }
  Vec2f Location(int32_t sprite) const { return g.Eng.FindSprite(sprite)->Location; }
  int SoundStarts(const std::string& file) const {
    int n = 0;
    for (const auto& played : g.Eng.SoundLog()) n += played == file ? 1 : 0;
    return n;
  }

  TPlatform& AddPlatform(extended x, extended y, uint8_t blocks = 3) {
    auto& p = Game().Platforms.emplace_back(std::make_unique<TPlatform>(Game()));
    p->Init(1, true, blocks);
    p->X = x;
    p->Y = y;
    p->Update();
    return *p;
  }
  template <class T>
  T& AddFreak(extended x, extended y) {
    auto owned = std::make_unique<T>(Game());
    T& f = *owned;
    Game().Freaks.push_back(std::move(owned));
    f.Init();
    f.X = x;
    f.Y = y;
    f.PlaceSprite();
    return f;
  }
  template <class T>
  T& AddDemutator(extended x, extended y, int32_t platformIndex = 0) {
    auto owned = std::make_unique<T>(Game());
    T& d = *owned;
    Game().Demutators.push_back(std::move(owned));
    d.Init();
    d.X = x;
    d.Y = y;
    d.PlaceSprite();
    d.PlatformIndex = platformIndex;
    return d;
  }
  // An enemy standing on platform `platformIndex` at x.
  template <class T>
  T& AddEnemy(int32_t platformIndex, extended x) {
    auto owned = std::make_unique<T>(Game());
    T& e = *owned;
    Game().Enemies.push_back(std::move(owned));
    e.Init();
    const TPlatform& p = *Game().Platforms.at(static_cast<size_t>(platformIndex));
    e.X = x;
    e.Y = p.Y + p.HalfHeight + e.HalfHeight + 0.1L;
    e.PlaceSprite();
    e.PlatformIndex = platformIndex;
    return e;
  }
  template <class T>
  T& AddBonus(extended x, extended y) {
    auto owned = std::make_unique<T>(Game());
    T& b = *owned;
    Game().Bonuses.push_back(std::move(owned));
    b.Init();
    b.X = x;
    b.Y = y;
    b.Update();
    return b;
  }
  // Puts the hero, standing, with its box centred on (x, y).
  void PlaceHero(extended x, extended y) {
    Hero().X = x;
    Hero().Y = y;
    Hero().PlaceSprite();
  }

  TTestGame g{7, false};  // the stand-in art only
};
