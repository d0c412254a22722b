#pragma once
// The stations to which creatures of the matching kind are handed over. Each
// runs its three pictures forward when a hand-over starts and backward when it
// ends; the kinds differ only in their pictures.
#include <cstdint>

#include "engine/binary_record.h"
#include "hero/collision.h"
#include "session/art_pack.h"

class TGame;

struct TDemutatorKind {
  int32_t Kind;     // matches the creature kind: 1 hedgehog .. 4 snail
  int32_t KeyBase;  // key of picture 1; pictures 2 and 3 follow
};

class TDemutator {
 public:
  virtual ~TDemutator();  // frees the pictures and the sprite
  TDemutator(const TDemutator&) = delete;
  TDemutator& operator=(const TDemutator&) = delete;

  virtual void Init();
  virtual void Open();
  virtual void Close();
  virtual void PlaceSprite();
  // One animation step at most every 100 ms: forward while Opening, then
  // backward while Closing.
  void Update();

  int32_t Kind() const { return Traits.Kind; }
  TCollisionBox Box() const { return BoxAround(X, Y, HalfWidth, HalfHeight); }

  TGame& Game;
  const TDemutatorKind& Traits;
  int32_t Sprite = 0;
  int32_t Frames[4] = {};  // [1..3]: at rest .. open
  int32_t Frame = 0;
  extended FrameTick = 0;  // milliseconds of the last step
  extended X = 0;
  extended Y = 0;
  extended HalfHeight = 0;
  extended HalfWidth = 0;
  bool Opening = false;
  bool Closing = false;
  int32_t PlatformIndex = 0;

 protected:
  // `images` is the station's three pictures in TGame, at indices 1..3.
  TDemutator(TGame& game, const TDemutatorKind& traits, const ImageBlob* images)
      : Game(game), Traits(traits), Images(images) {}

 private:
  void Step(int32_t to, extended now);
  const ImageBlob* Images;
};

class THedgehogDemutator final : public TDemutator {
 public:
  explicit THedgehogDemutator(TGame& game);
};

class TCaterpillarDemutator final : public TDemutator {
 public:
  explicit TCaterpillarDemutator(TGame& game);
};

class TFishDemutator final : public TDemutator {
 public:
  explicit TFishDemutator(TGame& game);
};

class TSnailDemutator final : public TDemutator {
 public:
  explicit TSnailDemutator(TGame& game);
};
