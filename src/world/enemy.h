#pragma once
// Enemies patrol one platform each, eat the creatures they touch and catch the
// hero from the side; the hero kills one by landing on it. The four kinds share
// one behaviour and differ in their art, frame counts, picture size and offset,
// starting direction and whether they bounce, as their TEnemyKind says.
#include <cstdint>

#include "engine/binary_record.h"
#include "engine/engine.h"
#include "hero/collision.h"
#include "session/art_pack.h"

class TGame;
class TPlatform;

struct TEnemyKind {
  int32_t Kind;            // 1..4, the saved game's kind code
  int32_t Images;          // pictures in the pack, all made into textures
  int32_t WalkRows;        // 2: a left and a right row; 1: one row for both ways
  int32_t WalkRowLength;   // pictures per walking row
  int32_t WalkFrames;      // walking frames cycled, from 1
  int32_t EatFirst;        // pack image of eating frame 1
  int32_t EatFrames;       // eating frames shown
  int32_t DieFirst;        // pack image of dying frame 1
  int32_t DieFrames;       // dying frames shown
  int32_t KeyBase;         // texture key = base + pack image
  Vec2f Scale;             // sprite scale
  extended PictureOffset;  // sprite y minus Y
  uint8_t StartDirection;  // 1 right, 0 left
  bool Bounces;            // hops while it walks
};

class TEnemy {
 public:
  static constexpr int32_t MaxImages = 20;

  virtual ~TEnemy();  // frees textures, sprite, sounds and the burst particles
  TEnemy(const TEnemy&) = delete;
  TEnemy& operator=(const TEnemy&) = delete;

  virtual void Init();
  virtual void Update();
  virtual void PlaceSprite();

  // The enemy's part of the hero's stomp: it starts dying (after its meal, if
  // it is eating), plays DieSound and will throw out its burst.
  void Stomp();

  int32_t Kind() const { return Traits.Kind; }
  TCollisionBox Box() const { return BoxAround(X, Y, HalfWidth, HalfHeight); }
  int32_t WalkTexture(uint8_t dir, int32_t frame) const;
  int32_t EatTexture(int32_t frame) const;
  int32_t DieTexture(int32_t frame) const;

  TGame& Game;
  const TEnemyKind& Traits;
  int32_t Sprite = 0;
  extended X = 0;
  extended Y = 0;
  extended HalfHeight = 0;
  extended HalfWidth = 0;
  uint8_t Direction = 0;  // 1 walking right, 0 left
  int32_t ActionFrame = 0;
  int32_t WalkFrame = 0;
  uint32_t ActionTick = 0;
  uint32_t WalkTick = 0;
  int32_t PlatformIndex = 0;
  bool Eating = false;
  bool Dying = false;
  bool Dead = false;
  int32_t EatSound = 0;
  int32_t Particles = 0;
  int32_t Emitter = 0;
  extended BurstLevel = 0;
  int32_t DieSound = 0;
  extended BouncePhase = 0;  // radians; only bouncing kinds use it
  int32_t Textures[MaxImages + 1] = {};  // [1..Images]: pack image n at n + 1

 protected:
  // `images` is the kind's art in TGame, image n at index n + 1.
  TEnemy(TGame& game, const TEnemyKind& traits, const ImageBlob* images)
      : Game(game), Traits(traits), Images(images) {}

 private:
  void Show(int32_t from, int32_t to);
  void WalkingStep();
  void EatingStep();
  void DyingStep();
  bool EatFreak(const TCollisionBox& box);
  void Catch();
  void StartEating(int32_t shown);
  void LoseLife();
  void EndGame();
  extended RestHeight(const TPlatform& platform) const;
  const ImageBlob* Images;
};

class TEnemy1 final : public TEnemy {
 public:
  explicit TEnemy1(TGame& game);
};

class TEnemy2 final : public TEnemy {
 public:
  explicit TEnemy2(TGame& game);
};

class TEnemy3 final : public TEnemy {
 public:
  explicit TEnemy3(TGame& game);
};

class TEnemy4 final : public TEnemy {
 public:
  explicit TEnemy4(TGame& game);
};
