#pragma once
// CPU particles in particle space (field units x 5.5/16), drawn flat at z = 0.
// What the parameters mean here:
// - Emit(count, spread): releases count / 4 particles at the emitter
//   (fractions carry over to the next call), so the game's ten a frame keep a
//   system of a hundred with a half-second life just full. Each flies off with
//   the emitter's direction (a random mix of its two directions, x and y) times
//   its speed (a random value between its two speeds), plus a random push in
//   any direction of up to 2.5 x spread x speed particle units a second.
// - Gravity (gx, gy, gz): gy / 0.8 is a height in particle space (the game
//   writes gravity at 4.4/16 of field units) and gz a speed: each particle is
//   launched straight up or down towards that height at gz particle units a
//   second, on top of its own speed; gx plays no part. The game keeps that
//   height just below the saucer and the rising hero, so their flames pour
//   down beneath them, and high above the field for the burst where an enemy
//   hits the hero, whose smoke rises; gz = 0 (the rope, the bursts of dying
//   enemies, sparkles) launches nothing.
// - Air resistance r: a particle loses |r| / 10 of its speed each second
//   (exponentially).
// - A particle lives LifeTime seconds; its colour goes from ColorFrom to
//   ColorTo and its opacity from 1 to 0 over that time.
// - Scale pairs: the emitter's (from.x..to.x) is the size at birth and
//   (from.y..to.y) the size at death, one random mix for both; size 1 is 0.2
//   particle units across (about 15 pixels).
// A system holds at most the count it was made with: when full, the oldest
// particle makes room. Nothing is allocated after construction.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/engine.h"
#include "engine/random.h"

struct ParticleEmitter {
  int32_t System = 0;
  Vec3f Location{};
  Vec3f DirectionFrom{}, DirectionTo{};
  float SpeedFrom = 1, SpeedTo = 1;
  Vec2f ScaleFrom{1, 1}, ScaleTo{1, 1};
  float Carry = 0;  // the fraction of a particle owed to the next emit
};

struct Particle {
  float X = 0, Y = 0;    // particle space
  float Vx = 0, Vy = 0;  // particle units a second
  float Age = 0, Life = 0;
  float SizeFrom = 0, SizeTo = 0;  // particle units across
  bool Live() const { return Age < Life; }
};

class ParticleSystem {
 public:
  static constexpr int MaxCapacity = 10000;
  static constexpr float EmitShare = 0.25f;       // particles released per unit of count
  static constexpr float PushPerSpread = 2.5f;    // particle units a second
  static constexpr float SizeUnit = 0.2f;         // particle units across at scale 1
  static constexpr float GravityToSpace = 1.25f;  // gravity's height x 1/0.8

  explicit ParticleSystem(int32_t capacity);

  void Emit(ParticleEmitter& emitter, float count, float spread, TRandom& random);
  void Step(float seconds);

  size_t Capacity() const { return particles_.size(); }
  size_t LiveCount() const;

  // Calls draw(particle, colour[3], opacity, size) for every live particle.
  template <class Draw>
  void ForEachLive(Draw&& draw) const {
    for (const Particle& p : particles_) {
      if (!p.Live()) continue;
      const float f = p.Age / p.Life;
      const float colour[3] = {ColorFrom.x + (ColorTo.x - ColorFrom.x) * f,
                               ColorFrom.y + (ColorTo.y - ColorFrom.y) * f,
                               ColorFrom.z + (ColorTo.z - ColorFrom.z) * f};
      draw(p, colour, 1.0f - f, p.SizeFrom + (p.SizeTo - p.SizeFrom) * f);
    }
  }

  int32_t RenderMode = 0;  // 1: additive
  float LifeTime = 1;
  float AirResistance = 0;
  Vec3f Gravity{};
  Vec3f ColorFrom{1, 1, 1}, ColorTo{1, 1, 1};
  bool Shown = false;

 private:
  std::vector<Particle> particles_;
  size_t next_ = 0;  // the slot the next particle takes: the oldest
};
