/*
 * Sets up the hero's trail particles, sounds, sprite and frame textures, and switches the sprite
 * between idle, walking and airborne frames while keeping the flags and frame indices in step.
 * Every texture change passes the engine the texture being left, then the one being entered.
 * HitsPlatform probes a shifted box against every platform. ScrollWorld moves the field sideways
 * instead of the hero.
 */
#include "hero/hero.h"

#include "session/art_pack.h"
#include "session/game.h"
#include "world/bonus.h"
#include "world/demutator.h"
#include "world/enemy.h"
#include "world/freak.h"
#include "world/platform.h"

namespace {
constexpr float HeroScale = 2.1333334f;  // 32/15: the 1.6-unit sprite drawn 64 pixels tall
constexpr extended ScrollStep = 0.03L;
constexpr const char* HeroPack = "data\\Cosmonaut.dat";
}  // namespace

void THero::Init() {
  Engine& eng = Game.Eng();
  TrailParticles = eng.iParticleCreate("data\\particle_clot.dds", 100);
  eng.iParticleRenderModeSet(TrailParticles, 1);
  TrailGravity = Vec3f{0, 3, 8};
  eng.iParticleGravitySet(TrailParticles, TrailGravity);
  eng.iParticleAirResistanceSet(TrailParticles, -10.0f);
  eng.iParticleColorSet(TrailParticles, Vec3f{1, 0.5f, 0}, Vec3f{1, 0, 0});
  eng.iParticleLifeTimeSet(TrailParticles, 0.5f);
  TrailEmitter = eng.iParticleEmitterCreate(TrailParticles);
  eng.iParticleEmitterLocationSet(TrailEmitter, Vec3f{0, -3, 0});
  eng.iParticleEmitterDirectionSet(TrailEmitter, Vec3f{}, Vec3f{});
  eng.iParticleEmitterSpeedSet(TrailEmitter, 1.0f, 1.0f);
  eng.iParticleEmitterScaleSet(TrailEmitter, Vec2f{1, 2}, Vec2f{1.5f, 3});
  eng.iParticleShow(TrailParticles);

  StepSound = eng.iSoundCreate("sound\\step.wav", 0);
  JumpSound = eng.iSoundCreate("sound\\hero_jump.wav", 0);
  ShoutSound = eng.iSoundCreate("sound\\shout.wav", 0);
  DieSound = eng.iSoundCreate("sound\\die.wav", 0);

  Sprite = eng.iSpriteCreate("data\\sprite.x", Game.MainCamera());
  eng.iSpriteScaleSet(Sprite, Vec2f{HeroScale, HeroScale});

  // Standing frames are images 0..3, the left walk 4..7, the right walk 8..11.
  for (int32_t f = 1; f <= 4; ++f)
    IdleFrames[f] = LoadPackTexture(eng, Game.Folder(), HeroPack, static_cast<uint16_t>(f - 1), 1000999 + f);
  // Walk image is 4d+f+3, so direction 0 takes pack images 4..7 and direction 1 takes 8..11; the
  // last argument continues the idle numbers, 1001004..1001011 after 1001000..1001003.
  for (int32_t d = 0; d <= 1; ++d)
    for (int32_t f = 1; f <= 4; ++f)
      WalkFrames[d][f] = LoadPackTexture(eng, Game.Folder(), HeroPack, static_cast<uint16_t>(4 * d + f + 3),
                                         1001003 + 4 * d + f);

  IdleFrame = 1;
  Walking = Falling = Rising = Delivering = false;
  WalkFrame = 1;
  eng.iSpriteTextureSwap(Sprite, IdleFrames[1]);

  X = -10;
  Y = -8;
  // Half extents in field units: the box is 32/15 tall and 16/15 wide.
  HalfHeight = 16.0L / 15;
  HalfWidth = 8.0L / 15;
  PlaceSprite();
}

void THero::PlaceSprite() {
  Game.Eng().iSpriteLocationSet(Sprite, Vec2f{static_cast<float>(X), static_cast<float>(Y)});
}

void THero::SwitchTexture(int32_t from, int32_t to) {
  Game.Eng().iSpriteTextureSwap(Sprite, from);
  Game.Eng().iSpriteTextureSwap(Sprite, to);
}

void THero::ShowIdle() {
  const int32_t from = WalkFrames[Direction][WalkFrame];
  IdleFrame = 1;
  Walking = false;
  SwitchTexture(from, IdleFrames[1]);
}

void THero::SetAirPose(uint8_t dir) {
  dir = dir ? 1 : 0;
  // The texture being left depends on the pose: walking or airborne shows a walk frame, standing
  // shows the current idle frame.
  const int32_t from = (Walking || Rising || Falling) ? WalkFrames[Direction][WalkFrame] : IdleFrames[IdleFrame];
  WalkFrame = 1;
  Direction = dir;
  Walking = false;  // already false when standing
  SwitchTexture(from, WalkFrames[dir][1]);
}

void THero::StartWalking(uint8_t dir) {
  dir = dir ? 1 : 0;
  Engine& eng = Game.Eng();
  // From standing, the idle texture is swapped out and the sprite's textures reset before the
  // first walk frame; while already moving, only a change of direction switches frames.
  if (!Walking && !Rising && !Falling) {
    eng.iSpriteTextureSwap(Sprite, IdleFrames[IdleFrame]);
    eng.iSpriteTextureReset(Sprite);
    WalkFrame = 1;
    Direction = dir;
    eng.iSpriteTextureSwap(Sprite, WalkFrames[dir][1]);
    Walking = true;
  } else if (dir != Direction) {
    const int32_t from = WalkFrames[Direction][WalkFrame];
    WalkFrame = 1;
    Direction = dir;
    SwitchTexture(from, WalkFrames[dir][1]);
  }
}

bool THero::HitsPlatform(extended dx, extended dy) const {
  // Built by hand rather than through Box() so that each offset is added in extended precision
  // before the result is converted to double.
  const TCollisionBox moved{static_cast<double>(Y + HalfHeight + dy), static_cast<double>(X - HalfWidth + dx),
                            static_cast<double>(Y - HalfHeight + dy), static_cast<double>(X + HalfWidth + dx)};
  for (const auto& platform : Game.Platforms)
    if (BoxesIntersect(moved, platform->Box())) return true;
  return false;
}

void ScrollWorld(TGame& game, uint8_t dir) {
  const extended s = dir == 1 ? -ScrollStep : ScrollStep;
  for (auto& p : game.Platforms) p->X += s;
  for (auto& f : game.Freaks) f->X += s;
  for (auto& e : game.Enemies) e->X += s;
  for (auto& d : game.Demutators) d->X += s;
  for (auto& b : game.Bonuses) b->X += s;
  Engine& eng = game.Eng();
  auto shift = [&](int32_t sprite) {
    Vec2f at = eng.iSpriteLocation(sprite);
    at.x = static_cast<float>(at.x + s);
    eng.iSpriteLocationSet(sprite, at);
  };
  // Sprites outside the object lists are shifted by the same step, their position read back from
  // the engine and written again.
  for (int32_t i = 1; i <= 3; ++i) shift(game.BackdropSprites[i]);
  shift(game.UfoSprite);
}
