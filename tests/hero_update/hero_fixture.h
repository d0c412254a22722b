#pragma once
// A running game on the headless engine with the shared resources made and an
// empty field: each test lays out its own platforms, creatures, stations and
// enemies and steps the hero frame by frame.
#include <gtest/gtest.h>

#include <memory>

#include "hero/hero.h"
#include "session/game.h"
#include "shell/game_states.h"
#include "support/test_game.h"
#include "world/demutator.h"
#include "world/enemy.h"
#include "world/freak.h"
#include "world/platform.h"

class HeroUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    G.Start();
    Game().CreateResources();
    Game().Stopped = false;
    Hero().ScrollLimit = 800;
  }

  TGame& Game() { return G.Game(); }
  THero& Hero() { return *G.Game().Hero; }
  HeadlessEngine& Eng() { return G.Eng; }

  TPlatform& AddPlatform(extended x, extended y, uint8_t blocks = 5, bool moving = false) {
    auto platform = std::make_unique<TPlatform>(Game());
    platform->Init(1, true, blocks);
    platform->X = x;
    platform->Y = y;
    platform->Moving = moving;
    Game().Platforms.push_back(std::move(platform));
    return *Game().Platforms.back();
  }

  template <class Kind>
  TFreak& AddFreak(extended x, extended y) {
    auto freak = std::make_unique<Kind>(Game());
    freak->Init();
    freak->X = x;
    freak->Y = y;
    freak->PlaceSprite();
    Game().Freaks.push_back(std::move(freak));
    return *Game().Freaks.back();
  }

  TFreak& Carry(TFreak& freak) {
    freak.IsCarried = true;
    Hero().Carried.push_back(&freak);
    return freak;
  }

  // A station standing on the platform at `platformIndex`, as level building puts it.
  template <class Kind>
  TDemutator& AddStation(int32_t platformIndex) {
    const TPlatform& base = *Game().Platforms[static_cast<size_t>(platformIndex)];
    auto station = std::make_unique<Kind>(Game());
    station->Init();
    station->X = base.X;
    station->Y = base.Y + 2.8L;
    station->PlatformIndex = platformIndex;
    station->PlaceSprite();
    Game().Demutators.push_back(std::move(station));
    return *Game().Demutators.back();
  }

  template <class Kind>
  TEnemy& AddEnemy(int32_t platformIndex, extended x) {
    const TPlatform& base = *Game().Platforms[static_cast<size_t>(platformIndex)];
    auto enemy = std::make_unique<Kind>(Game());
    enemy->Init();
    enemy->X = x;
    enemy->Y = base.Top() + enemy->HalfHeight + 0.1L;
    enemy->PlatformIndex = platformIndex;
    enemy->PlaceSprite();
    Game().Enemies.push_back(std::move(enemy));
    return *Game().Enemies.back();
  }

  // The hero as a landing leaves it: 0.05 above the platform's top.
  void StandOn(const TPlatform& platform, extended x) {
    Hero().X = x;
    Hero().Y = platform.Top() + Hero().HalfHeight + 0.05L;
    Hero().PlaceSprite();
  }

  void StartFalling(extended x, extended y, int32_t jumpCounter = 0) {
    Hero().X = x;
    Hero().Y = y;
    Hero().Falling = true;
    Hero().JumpCounter = jumpCounter;
    Hero().PlaceSprite();
  }

  // One frame of play as far as the hero is concerned: its update, then the
  // platforms swing and the sprites follow.
  void Frame() {
    Eng().AdvanceClock(13);
    Eng().BeginFrame();
    Hero().Update();
    Game().MoveWorld();
    Eng().Present();
  }

  int32_t ShownTexture(int32_t sprite) { return Eng().FindSprite(sprite)->Texture; }
  bool Shown(int32_t sprite) { return Eng().FindSprite(sprite)->Shown; }
  int32_t Starts(int32_t sound) { return Eng().FindSound(sound)->Starts; }

  TTestGame G{5};
};
