/*
 * Checks the particle system's emit and step rules: capacity bounds and renewal of the oldest, a
 * quarter of each count released with fractions carried, fading and growth over the lifetime,
 * gravity, air resistance and spread. A fixture gives capacity 100, a half-second life and a
 * seeded random source, so the outcomes repeat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/sdl_particle_system.h"

namespace {

// One frame at 75 frames a second.
constexpr float Frame = 1.0f / 75;

struct Snapshot {
  float X, Y, Opacity, Size;
};

// Copies position, opacity and size of each live particle; later checks index the result, so they
// rely on ForEachLive keeping emission order.
std::vector<Snapshot> Live(const ParticleSystem& system) {
  std::vector<Snapshot> out;
  system.ForEachLive([&](const Particle& p, const float*, float opacity, float size) {
    out.push_back({p.X, p.Y, opacity, size});
  });
  return out;
}

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystemTest() : system(100), random(7) {
    system.LifeTime = 0.5f;
    emitter.Location = {1, 2, 0};
  }
  ParticleSystem system;
  ParticleEmitter emitter;
  TRandom random;
};

// Twenty-five frames of ten emit 250 into 100 slots. The oldest survivor has lived 10 frames,
// 10/75 of 0.5 s, so its opacity is at least 1 − 0.267 ≈ 0.733.
TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsCountAndRenewsTheOldest) {
  for (int frame = 0; frame < 25; ++frame) {
    system.Emit(emitter, 40, 1, random);  // ten particles a frame
    system.Step(Frame);
  }
  EXPECT_EQ(system.Capacity(), 100u);
  EXPECT_EQ(system.LiveCount(), 100u);
  // The hundred live ones are the last ten frames' worth: none older.
  for (const Snapshot& s : Live(system)) EXPECT_GT(s.Opacity, 1 - 10 * Frame / 0.5f - 1e-4f);
}

// Emits of 2 give 0.5 then 1.0, so one particle; 10 gives 2.5 more, three in all with 0.5 carried.
// A negative or NaN count adds nothing, and a zero lifetime releases nothing even with the carry.
TEST_F(ParticleSystemTest, AQuarterOfTheCountIsReleasedAndFractionsCarryOver) {
  system.Emit(emitter, 2, 0, random);
  EXPECT_EQ(system.LiveCount(), 0u);
  system.Emit(emitter, 2, 0, random);
  EXPECT_EQ(system.LiveCount(), 1u);
  system.Emit(emitter, 10, 0, random);
  EXPECT_EQ(system.LiveCount(), 3u);  // 2.5 more: the half waits for the next call
  system.Emit(emitter, -3, 0, random);
  system.Emit(emitter, std::nanf(""), 0, random);
  EXPECT_EQ(system.LiveCount(), 3u);
  system.LifeTime = 0;
  system.Emit(emitter, 20, 0, random);
  EXPECT_EQ(system.LiveCount(), 3u);
}

// Nineteen steps of 0.0125 s are 0.2375 s, 0.475 of the 0.5 s life: opacity 1 − 0.475 = 0.525 and
// size 1 + 0.475 = 1.475 units. A further 0.27 s passes the life and removes it.
TEST_F(ParticleSystemTest, ParticlesFadeAndDieAfterTheirLifeTime) {
  emitter.ScaleFrom = {1, 2};
  emitter.ScaleTo = {1, 2};
  system.Emit(emitter, 4, 0, random);
  auto born = Live(system);
  ASSERT_EQ(born.size(), 1u);
  EXPECT_FLOAT_EQ(born[0].Opacity, 1);
  EXPECT_FLOAT_EQ(born[0].Size, 1 * ParticleSystem::SizeUnit);
  for (int i = 0; i < 19; ++i) system.Step(0.0125f);
  auto late = Live(system);
  ASSERT_EQ(late.size(), 1u);
  EXPECT_NEAR(late[0].Opacity, 0.525f, 1e-4f);
  EXPECT_NEAR(late[0].Size, 1.475f * ParticleSystem::SizeUnit, 1e-4f);
  system.Step(0.27f);
  EXPECT_EQ(system.LiveCount(), 0u);
}

// Only the gravity point's height sets the direction: its x of 0.8 beside the emitter's 1 still
// leaves X unchanged. In 0.1 s at strength 8 the particle moves 0.8 towards that height.
TEST_F(ParticleSystemTest, GravityLaunchesTowardsItsHeightAtItsStrength) {
  // The saucer's gravity: 0.8 of the emitter's place, 0.3 lower, strength 8.
  system.Gravity = {0.8f * emitter.Location.x, 0.8f * emitter.Location.y - 0.3f, 8};
  system.Emit(emitter, 4, 0, random);
  system.Step(0.1f);
  auto down = Live(system);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_FLOAT_EQ(down[0].X, emitter.Location.x);  // straight down
  EXPECT_NEAR(down[0].Y, emitter.Location.y - 0.8f, 1e-5f);

  // The hit burst's gravity stays high above: its smoke rises.
  system.Gravity = {0, 3, 8};
  system.Emit(emitter, 4, 0, random);
  system.Step(0.1f);
  EXPECT_NEAR(Live(system)[1].Y, emitter.Location.y + 0.8f, 1e-5f);

  // No strength: the rope's sparks stay put.
  system.Gravity = {0, 0, 0};
  system.Emit(emitter, 4, 0, random);
  system.Step(0.1f);
  EXPECT_FLOAT_EQ(Live(system)[2].Y, emitter.Location.y);
}

// A resistance of −10 is −1 per second, so speed is e^−t. Over one second the distance is the
// integral, 1 − 1/e ≈ 0.632, and the 1000 small steps keep the error within 2e-3.
TEST_F(ParticleSystemTest, AirResistanceSlowsByItsTenthEachSecond) {
  emitter.DirectionFrom = emitter.DirectionTo = {1, 0, 0};
  system.LifeTime = 10;
  system.AirResistance = -10;  // the game's value: speed falls by e each second
  system.Emit(emitter, 4, 0, random);
  const int steps = 1000;
  for (int i = 0; i < steps; ++i) system.Step(1.0f / steps);
  auto moved = Live(system);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_NEAR(moved[0].X - emitter.Location.x, 1 - std::exp(-1.0f), 2e-3f);
}

// A count of 200 gives 50 particles. After 0.1 s none may be farther than 2.5 × 1 × 0.1 = 0.25,
// the farthest must pass 0.125 so the spread really reaches out, and the distances must differ.
TEST_F(ParticleSystemTest, SpreadScattersWithinItsReach) {
  system.Emit(emitter, 200, 1, random);
  system.Step(0.1f);
  float farthest = 0, nearest = 1;
  for (const Snapshot& s : Live(system)) {
    const float d = std::hypot(s.X - emitter.Location.x, s.Y - emitter.Location.y);
    farthest = std::max(farthest, d);
    nearest = std::min(nearest, d);
  }
  EXPECT_LE(farthest, 0.25f + 1e-5f);  // at most 2.5 x spread x speed units a second
  EXPECT_GT(farthest, 0.125f);
  EXPECT_LT(nearest, farthest);
}

// A negative request gives no slots and a huge one stops at MaxCapacity; emitting into zero slots
// is a no-op.
TEST(ParticleSystemCapacity, IsClampedToASaneRange) {
  EXPECT_EQ(ParticleSystem(-4).Capacity(), 0u);
  EXPECT_EQ(ParticleSystem(1 << 30).Capacity(), static_cast<size_t>(ParticleSystem::MaxCapacity));
  ParticleSystem empty(0);
  ParticleEmitter emitter;
  TRandom random(1);
  empty.LifeTime = 1;
  empty.Emit(emitter, 10, 1, random);  // nowhere to put them: nothing happens
  EXPECT_EQ(empty.LiveCount(), 0u);
}

}  // namespace
