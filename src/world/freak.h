#pragma once
// The creatures the hero rescues — hedgehogs, caterpillars, fish and snails.
// Each rests on a platform playing its resting animation; once picked up it
// follows the hero, shown moving, with a rope of sparks to the one it follows.
// The kinds differ only in their pictures, described by a TFreakKind.
#include <cstdint>

#include "engine/binary_record.h"
#include "hero/collision.h"
#include "session/art_pack.h"

class TGame;

struct TFreakKind {
  int32_t Kind;          // 1 hedgehog, 2 caterpillar, 3 fish, 4 snail
  int32_t Frames;        // pictures per animation
  bool Directional;      // has a left and a right row of each animation
  int32_t RestFirst[2];  // first pack image of the resting row, per direction
  int32_t MoveFirst[2];  // first pack image of the moving row, per direction
  int32_t KeyBase;       // texture key = base + pack image
};

class TFreak {
 public:
  static constexpr int32_t MaxFrames = 4;
  static constexpr int32_t RopePoints = 10;

  virtual ~TFreak();  // frees textures, sprite, sound and rope particles
  TFreak(const TFreak&) = delete;
  TFreak& operator=(const TFreak&) = delete;

  virtual void Init();
  virtual void Update();
  virtual void StartMoving(uint8_t dir);
  virtual void StopMoving();
  virtual void PlaceSprite();

  int32_t Kind() const { return Traits.Kind; }
  TCollisionBox Box() const { return BoxAround(X, Y, HalfWidth, HalfHeight); }

  TGame& Game;
  const TFreakKind& Traits;
  int32_t Sprite = 0;
  extended X = 0;
  extended Y = 0;
  extended HalfHeight = 0;
  extended HalfWidth = 0;
  uint8_t Direction = 0;  // 0 left, 1 right; the hedgehog always 0
  int32_t MoveFrame = 0;
  int32_t RestFrame = 0;
  uint32_t MoveTime = 0;
  uint32_t RestTime = 0;
  bool IsCarried = false;
  bool Moving = false;
  bool Removed = false;
  int32_t DemutationSound = 0;
  int32_t RopeParticles[RopePoints + 1] = {};  // [1..10]
  int32_t RopeEmitters[RopePoints + 1] = {};   // [1..10]
  int32_t RestFrames[2][MaxFrames + 1] = {};   // [direction][1..n]; the hedgehog uses row 0
  int32_t MoveFrames[2][MaxFrames + 1] = {};

 protected:
  // `images` is the kind's art in TGame, image n at index n + 1.
  TFreak(TGame& game, const TFreakKind& traits, const ImageBlob* images)
      : Game(game), Traits(traits), Images(images) {}
  void SwitchTexture(int32_t from, int32_t to);

 private:
  void CreateRow(int32_t (&row)[MaxFrames + 1], int32_t firstImage);
  const ImageBlob* Images;
};

class THedgehog final : public TFreak {
 public:
  explicit THedgehog(TGame& game);
  // The hedgehog has one row of pictures and never turns.
  void StartMoving(uint8_t dir) override;
};

class TCaterpillar final : public TFreak {
 public:
  explicit TCaterpillar(TGame& game);
};

class TFish final : public TFreak {
 public:
  explicit TFish(TGame& game);
};

class TSnail final : public TFreak {
 public:
  explicit TSnail(TGame& game);
};
