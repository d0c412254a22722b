#pragma once
// TGame: the one object that holds a game in progress — the counters shown on
// the HUD, the hero, the lists of the level's objects, the level's timers and
// flags, and the engine resources every level shares. Objects of the level
// reach the engine, the settings and each other through it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/binary_record.h"
#include "engine/engine.h"
#include "session/art_pack.h"

class TMainForm;
class TProgramFolder;
class TRandom;
class THero;
class TSandclock;
class TPlatform;
class TDemutator;
class TFreak;
class TEnemy;
class TBonus;

class TGame {
 public:
  explicit TGame(TMainForm& form);
  ~TGame();
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  // --- The masked counters: never held as their plain value ---
  int32_t GetScore() const { return Score ^ CounterMask; }
  int32_t GetLevel() const { return Level ^ CounterMask; }
  int32_t GetLives() const { return Lives ^ CounterMask; }
  void SetScore(int32_t value) {
    if (value >= 0) Score = value ^ CounterMask;
  }
  void SetLevel(int32_t value) { Level = value ^ CounterMask; }
  void SetLives(int32_t value) { Lives = value ^ CounterMask; }

  // --- Resources and level building ---
  void CreateResources();
  void NewGame();
  void BuildLevel();
  void ClearField();
  void MoveWorld();
  void ShowPlayfield();
  void HidePlayfield();
  void HeroSpriteFront();
  void HeroSpriteBack();
  void ShowLifeIcons();  // hide the three, then show one per remaining life

  // --- Frame update and level flow ---
  void StartLevel();
  void UpdateFrame();

  // --- The saved game ---
  // False when a file could not be written (save) or was missing or damaged
  // (restore: the level is then cleared again and nothing of it is kept).
  bool SaveSession();
  bool RestoreSession();

  // --- What the level's objects reach through the game ---
  TMainForm& Form;
  Engine& Eng() const;
  const TProgramFolder& Folder() const;
  TRandom& Rng() const;
  bool SoundOn() const;
  int32_t MainCamera() const;

  static constexpr int32_t CounterMask = 0x5A3C96E1;

  int32_t Score = 0;  // masked
  int32_t Level = 0;  // masked
  int32_t Lives = 0;  // masked
  std::unique_ptr<THero> Hero;
  std::unique_ptr<TSandclock> Sandclock;
  int32_t BackdropSprites[4] = {};  // [1..3]
  int32_t BlockTextures[5] = {};    // [1..4]
  int32_t ScoreTextures[5] = {};    // [1..4]
  int32_t LifePlusTexture = 0;
  int32_t ClockTexture = 0;
  int32_t OverlaySprite = 0;
  int32_t SplashSprite = 0;
  int32_t LifeIcons[4] = {};  // [1..3]
  int32_t UfoSprite = 0;
  int32_t UfoParticles = 0, UfoEmitter = 0;
  Vec3f UfoGravity{};
  int32_t BurstParticles = 0, BurstEmitter = 0;
  Vec3f BurstPosition{};
  bool ResourcesCreated = false;
  std::vector<std::unique_ptr<TPlatform>> Platforms;
  std::vector<std::unique_ptr<TDemutator>> Demutators;
  std::vector<std::unique_ptr<TFreak>> Freaks;
  std::vector<std::unique_ptr<TEnemy>> Enemies;
  std::vector<std::unique_ptr<TBonus>> Bonuses;
  int32_t UfoCounter = 0;
  int32_t WalkOutCounter = 0;
  bool HeroShown = false;
  bool Intro = false;
  bool Rewinding = false;
  bool TimeUp = false;
  bool LevelDone = false;
  bool Stopped = false;
  extended TimeLeft = 0;
  extended ClockFreeze = 0;
  extended TimeUpTimer = 0;
  extended LevelDoneTimer = 0;
  extended TimeTotal = 0;
  extended SnowFreeze = 0;
  extended SplashTimer = 0;
  int32_t LevelCompleteSound = 0, GameOverSound = 0, UfoSound = 0, OutOfTimeSound = 0;
  // Art kept in memory; index n + 1 holds image n ([0] unused).
  ImageBlob Crystal1Images[4], Crystal2Images[3], Crystal3Images[4], SnowImages[6];
  ImageBlob HedgehogImages[7], HedgehogDemutatorImages[4];
  ImageBlob CaterpillarImages[17], CaterpillarDemutatorImages[4];
  ImageBlob FishImages[13], FishDemutatorImages[4];
  ImageBlob SnailImages[13], SnailDemutatorImages[4];
  ImageBlob Enemy1Images[21], Enemy2Images[16], Enemy3Images[15], Enemy4Images[15];
};
