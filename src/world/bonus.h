#pragma once
// The pick-ups: four score bonuses, three animated crystals, the extra life,
// the clock that stops the level time and the snowflake that freezes the
// enemies. The kinds differ in picture, size, sparkle, sound and effect, as
// their TBonusKind says; the hero's collection step applies the effect.
#include <cstdint>

#include "engine/binary_record.h"
#include "engine/engine.h"
#include "hero/collision.h"
#include "session/art_pack.h"

class TGame;

enum class TBonusEffect : uint8_t {
  Score,  // the score changes by ScoreChange
  Life,   // one more life, up to three
  Clock,  // the level time stops for a while
  Snow,   // the enemies freeze for a while
};

struct TBonusKind {
  int32_t Frames;           // 1: a still picture shared through TGame
  int32_t StartFrames;      // an animated bonus starts on a random frame 1..StartFrames
  int32_t KeyBase;          // texture key of frame 1 (animated kinds)
  float Scale;              // sprite scale, both ways
  extended HalfExtent;      // half width and half height of the touch box
  int32_t SparkleCount;     // particles of the sparkle left when collected; 0: none
  Vec2f SparkleScaleFrom;
  Vec2f SparkleScaleTo;
  const char* SoundFile;    // played when collected; nullptr: silent
  TBonusEffect Effect;
  int32_t ScoreChange;
};

class TBonus {
 public:
  static constexpr int32_t MaxFrames = 5;

  virtual ~TBonus();  // frees the sound, sprite, frame textures and sparkle
  TBonus(const TBonus&) = delete;
  TBonus& operator=(const TBonus&) = delete;

  virtual void Init();
  // One frame: the sprite follows X and Y, animated kinds step their picture
  // every 250 ms, and a collected bonus sparkles while SparkleTimer lasts.
  virtual void Update();

  TCollisionBox Box() const { return BoxAround(X, Y, HalfWidth, HalfHeight); }

  TGame& Game;
  const TBonusKind& Traits;
  int32_t Sprite = 0;
  int32_t Sound = 0;
  extended X = 0;
  extended Y = 0;
  extended HalfHeight = 0;
  extended HalfWidth = 0;
  bool Collected = false;
  int32_t Particles = 0;
  int32_t Emitter = 0;
  extended SparkleTimer = 0;
  int32_t Frames[MaxFrames + 1] = {};  // [1..n], animated kinds
  uint8_t Frame = 0;
  uint32_t FrameTick = 0;

 protected:
  // A still bonus wears the shared texture `*stillTexture`; an animated one
  // makes its frames from `frames` (TGame's art, frame i at index i).
  TBonus(TGame& game, const TBonusKind& traits, const int32_t* stillTexture, const ImageBlob* frames)
      : Game(game), Traits(traits), StillTexture(stillTexture), FrameImages(frames) {}

 private:
  const int32_t* StillTexture;
  const ImageBlob* FrameImages;
};

class TScore100Plus final : public TBonus {
 public:
  explicit TScore100Plus(TGame& game);
};

class TScore50Plus final : public TBonus {
 public:
  explicit TScore50Plus(TGame& game);
};

class TScore10Plus final : public TBonus {
 public:
  explicit TScore10Plus(TGame& game);
};

class TScore10Minus final : public TBonus {
 public:
  explicit TScore10Minus(TGame& game);
};

class TCrystal1 final : public TBonus {
 public:
  explicit TCrystal1(TGame& game);
};

class TCrystal2 final : public TBonus {
 public:
  explicit TCrystal2(TGame& game);
};

class TCrystal3 final : public TBonus {
 public:
  explicit TCrystal3(TGame& game);
};

class TLifePlus final : public TBonus {
 public:
  explicit TLifePlus(TGame& game);
};

class TClock final : public TBonus {
 public:
  explicit TClock(TGame& game);
};

class TSnow final : public TBonus {
 public:
  explicit TSnow(TGame& game);
};
