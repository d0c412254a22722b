/*
 * Gives a pick-up its engine objects and drives them each frame. Init builds an optional sparkle
 * emitter, a sprite wearing either frame textures made from the kind's images or a shared still
 * texture, the touch box and an optional sound. Update keeps the sprite on X and Y, steps animated
 * kinds and emits sparkles only while SparkleTimer is above zero. The destructor frees what Init
 * made but not the shared still texture.
 */
#include "world/bonus.h"

#include "engine/random.h"
#include "session/game.h"

namespace {
constexpr uint32_t FrameStepMs = 250;
// Taken off SparkleTimer on each Update; a timer set to 1 emits on 77 calls, since 1 / 0.013 is
// about 76.9.
constexpr extended SparkleStep = 0.013L;
// Maps world X and Y to emitter coordinates: X = 16 gives 5.5.
constexpr extended ParticleScale = 5.5L / 16;
}  // namespace

TBonus::~TBonus() {
  Engine& eng = Game.Eng();
  eng.iSoundDestroy(Sound);
  eng.iSpriteDestroy(Sprite);
  // Every slot 1..MaxFrames is passed, not only the kind's Traits.Frames; still kinds never fill
  // any.
  for (int32_t i = 1; i <= MaxFrames; ++i) eng.iTextureDestroy(Frames[i]);
  eng.iParticleEmitterDestroy(Emitter);
  eng.iParticleDestroy(Particles);
}

void TBonus::Init() {
  Engine& eng = Game.Eng();
  // Keeps Update's sparkle branch off until SparkleTimer is raised above zero.
  SparkleTimer = -1;
  // Kinds with SparkleCount 0 make no particles; Particles and Emitter stay 0, and Update checks
  // SparkleCount before touching them.
  if (Traits.SparkleCount > 0) {
    Particles = eng.iParticleCreate("data\\particle_clot.dds", Traits.SparkleCount);
    eng.iParticleRenderModeSet(Particles, 1);
    eng.iParticleGravitySet(Particles, Vec3f{});
    eng.iParticleAirResistanceSet(Particles, -10.0f);
    eng.iParticleColorSet(Particles, Vec3f{0.3f, 0.3f, 0.3f}, Vec3f{1, 1, 1});
    eng.iParticleLifeTimeSet(Particles, 0.1f);
    Emitter = eng.iParticleEmitterCreate(Particles);
    eng.iParticleEmitterLocationSet(
        Emitter, Vec3f{static_cast<float>(X * ParticleScale), static_cast<float>(Y * ParticleScale), 0});
    eng.iParticleEmitterDirectionSet(Emitter, Vec3f{}, Vec3f{});
    eng.iParticleEmitterSpeedSet(Emitter, 1.0f, 1.0f);
    eng.iParticleEmitterScaleSet(Emitter, Traits.SparkleScaleFrom, Traits.SparkleScaleTo);
    eng.iParticleRenderModeSet(Particles, 1);
    eng.iParticleShow(Particles);
  }
  // Frame i gets key KeyBase + i - 1, so the snowflake's five frames take 1001240..1001244.
  if (FrameImages != nullptr)
    for (int32_t i = 1; i <= Traits.Frames; ++i)
      Frames[i] = eng.iTextureCreateFromMemory(FrameImages[i].Data.data(), FrameImages[i].Size(),
                                               Traits.KeyBase + i - 1);

  Sprite = eng.iSpriteCreate("data\\sprite.x", Game.MainCamera());
  eng.iSpriteScaleSet(Sprite, Vec2f{Traits.Scale, Traits.Scale});
  if (FrameImages != nullptr) {
    Frame = static_cast<uint8_t>(1 + Game.Rng().Random(Traits.StartFrames));
    eng.iSpriteTextureSwap(Sprite, Frames[Frame]);
  } else {
    // A null StillTexture gives texture 0; the pointer is read here, so the TGame texture must
    // exist by Init, not by construction.
    eng.iSpriteTextureSet(Sprite, StillTexture != nullptr ? *StillTexture : 0);
  }
  eng.iSpritePrioritySet(Sprite, 2);

  HalfHeight = HalfWidth = Traits.HalfExtent;
  Collected = false;
  if (Traits.SoundFile != nullptr) Sound = eng.iSoundCreate(Traits.SoundFile, 0);
}

void TBonus::Update() {
  Engine& eng = Game.Eng();
  eng.iSpriteLocationSet(Sprite, Vec2f{static_cast<float>(X), static_cast<float>(Y)});
  if (FrameImages != nullptr) {
    const uint32_t now = eng.TickCount();
    // Unsigned subtraction keeps the interval right across a tick wraparound.
    if (now - FrameTick > FrameStepMs) {
      FrameTick = now;
      // Each step hands the swap the outgoing texture, then the incoming one.
      eng.iSpriteTextureSwap(Sprite, Frames[Frame]);
      // Wraps after Traits.Frames: with three frames, 1, 2, 3, 1.
      Frame = static_cast<uint8_t>(Frame >= Traits.Frames ? 1 : Frame + 1);
      eng.iSpriteTextureSwap(Sprite, Frames[Frame]);
    }
  }
  if (Traits.SparkleCount > 0 && SparkleTimer > 0) {
    SparkleTimer -= SparkleStep;
    // Re-placed on every emitting frame, so the sparkle follows X and Y.
    eng.iParticleEmitterLocationSet(
        Emitter, Vec3f{static_cast<float>(X * ParticleScale), static_cast<float>(Y * ParticleScale), 0});
    eng.iParticleEmitterEmit(Emitter, 10.0f, 1.0f);
  }
}
