/*
 * Simulates particles in a fixed ring of slots. Emit overwrites the slot at next_ and advances
 * around the ring, so the oldest particle gives way. Step moves and ages every live particle.
 * Nothing is freed: a slot stops being live once Age reaches Life.
 */
#include "platform/sdl_particle_system.h"

#include <algorithm>
#include <cmath>

namespace {

// The top 24 bits are scaled by 2^-24, which gives a value in [0, 1) that a float holds exactly.
float Uniform(TRandom& random) { return static_cast<float>(random.Next() >> 8) * (1.0f / 16777216.0f); }
float Mix(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

ParticleSystem::ParticleSystem(int32_t capacity)
    : particles_(static_cast<size_t>(std::clamp(capacity, 0, MaxCapacity))) {}

void ParticleSystem::Emit(ParticleEmitter& emitter, float count, float spread, TRandom& random) {
  // Comparisons are false for NaN, so NaN counts and lifetimes are refused. An empty ring returns
  // before the modulo could divide by zero.
  if (particles_.empty() || !(LifeTime > 0) || !(count > 0)) return;
  // With count 10, each call owes 2.5, so successive calls release 2, 3, 2, 3. The MaxCapacity cap
  // bounds a huge count.
  const float owed = std::min(count * EmitShare + emitter.Carry, static_cast<float>(MaxCapacity));
  const int whole = static_cast<int>(owed);
  emitter.Carry = owed - static_cast<float>(whole);

  // The launch is the same for every particle of this call.
  const float below = Gravity.y * GravityToSpace - emitter.Location.y;
  // The sign of below picks the direction. An emitter under gravity's height (gy x 1.25) is pushed
  // up at gz, and one above it is pushed down.
  const float launch = below > 0 ? Gravity.z : below < 0 ? -Gravity.z : 0;

  for (int i = 0; i < whole; ++i) {
    Particle& p = particles_[next_];
    next_ = (next_ + 1) % particles_.size();
    const float mix = Uniform(random);
    const float speed = Mix(emitter.SpeedFrom, emitter.SpeedTo, Uniform(random));
    const float angle = Uniform(random) * 6.2831853f;
    const float push = std::sqrt(Uniform(random)) * PushPerSpread * spread * speed;  // even over the disc
    p.X = emitter.Location.x;
    p.Y = emitter.Location.y;
    p.Vx = Mix(emitter.DirectionFrom.x, emitter.DirectionTo.x, mix) * speed + std::cos(angle) * push;
    p.Vy = Mix(emitter.DirectionFrom.y, emitter.DirectionTo.y, mix) * speed + std::sin(angle) * push + launch;
    p.Age = 0;
    p.Life = LifeTime;
    const float size = Uniform(random);
    p.SizeFrom = Mix(emitter.ScaleFrom.x, emitter.ScaleTo.x, size) * SizeUnit;
    p.SizeTo = Mix(emitter.ScaleFrom.y, emitter.ScaleTo.y, size) * SizeUnit;
  }
}

void ParticleSystem::Step(float seconds) {
  // The decay does not depend on frame length. With r = 5, one second keeps e^-0.5, about 0.61 of
  // the speed.
  const float keep = std::exp(-std::fabs(AirResistance) / 10.0f * seconds);
  for (Particle& p : particles_) {
    if (!p.Live()) continue;
    p.Vx *= keep;
    p.Vy *= keep;
    p.X += p.Vx * seconds;
    p.Y += p.Vy * seconds;
    p.Age += seconds;
  }
}

size_t ParticleSystem::LiveCount() const {
  return static_cast<size_t>(
      std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.Live(); }));
}
