/*
 * Builds each enemy kind from its TEnemyKind and image array and manages its engine objects. Init
 * makes the burst particles, the sprite, one texture per pack image and both sounds, and resets
 * the walking state. The three texture lookups map a direction or frame onto Textures through the
 * kind's layout, giving 0 out of range. Every picture change passes through Show with the outgoing
 * and incoming textures.
 */
#include "world/enemy.h"

#include "session/game.h"

namespace {

constexpr float SmallScale = 2.1333334f;  // 32/15
constexpr float WideScale = 4.2666669f;   // 64/15: TEnemy4's picture is twice as wide as its box
constexpr extended ParticleScale = 5.5L / 16;

// Enemy1 has two walking rows of 7, with 6 frames cycled. It eats from pack image 14 (2 frames)
// and dies from 17 (3 frames). It is drawn 0.45 below Y and starts right.
constexpr TEnemyKind Enemy1Kind{1, 20, 2, 7, 6, 14, 2, 17, 3, 1000500, {SmallScale, SmallScale}, -0.45L, 1, false};
// Enemy2 walks one row of 6 both ways and bounces; its last dying picture, image 11 + 4 - 1 = 14,
// sits at Textures[15], the top of its 15 images.
constexpr TEnemyKind Enemy2Kind{2, 15, 1, 6, 6, 6, 4, 11, 4, 1000600, {SmallScale, SmallScale}, 0.2L, 0, true};
constexpr TEnemyKind Enemy3Kind{3, 14, 2, 4, 4, 8, 2, 11, 3, 1000700, {SmallScale, SmallScale}, 0.2L, 1, false};
constexpr TEnemyKind Enemy4Kind{4, 14, 2, 4, 4, 8, 2, 11, 3, 1000800, {WideScale, SmallScale}, 0.0L, 1, false};

}  // namespace

TEnemy1::TEnemy1(TGame& game) : TEnemy(game, Enemy1Kind, game.Enemy1Images) {}
TEnemy2::TEnemy2(TGame& game) : TEnemy(game, Enemy2Kind, game.Enemy2Images) {}
TEnemy3::TEnemy3(TGame& game) : TEnemy(game, Enemy3Kind, game.Enemy3Images) {}
TEnemy4::TEnemy4(TGame& game) : TEnemy(game, Enemy4Kind, game.Enemy4Images) {}

TEnemy::~TEnemy() {
  Engine& eng = Game.Eng();
  for (int32_t i = 1; i <= Traits.Images; ++i) eng.iTextureDestroy(Textures[i]);
  eng.iSpriteDestroy(Sprite);
  eng.iSoundDestroy(EatSound);
  eng.iSoundDestroy(DieSound);
  eng.iParticleEmitterDestroy(Emitter);
  eng.iParticleDestroy(Particles);
}

void TEnemy::Init() {
  Engine& eng = Game.Eng();
  // Negative, so nothing bursts until Stomp sets 0.5.
  BurstLevel = -1.0L;
  Particles = eng.iParticleCreate("data\\particle_clot.dds", 100);
  eng.iParticleRenderModeSet(Particles, 1);
  eng.iParticleGravitySet(Particles, Vec3f{});
  eng.iParticleAirResistanceSet(Particles, -10.0f);
  eng.iParticleColorSet(Particles, Vec3f{0.3f, 0.3f, 0.3f}, Vec3f{1, 1, 1});
  eng.iParticleLifeTimeSet(Particles, 0.5f);
  Emitter = eng.iParticleEmitterCreate(Particles);
  eng.iParticleEmitterLocationSet(
      Emitter, Vec3f{static_cast<float>(X * ParticleScale), static_cast<float>(Y * ParticleScale), 0});
  eng.iParticleEmitterDirectionSet(Emitter, Vec3f{}, Vec3f{});
  eng.iParticleEmitterSpeedSet(Emitter, 1.0f, 1.0f);
  eng.iParticleEmitterScaleSet(Emitter, Vec2f{2, 2}, Vec2f{3, 3});
  eng.iParticleRenderModeSet(Particles, 1);
  eng.iParticleShow(Particles);

  Sprite = eng.iSpriteCreate("data\\sprite.x", Game.MainCamera());
  eng.iSpriteScaleSet(Sprite, Traits.Scale);
  eng.iSpritePrioritySet(Sprite, 2);
  // Texture i holds pack image i - 1 with key KeyBase + i - 1: Enemy1's image 0 has key 1000500.
  for (int32_t i = 1; i <= Traits.Images; ++i)
    Textures[i] = eng.iTextureCreateFromMemory(Images[i].Data.data(), Images[i].Size(), Traits.KeyBase + i - 1);

  ActionFrame = 1;
  WalkFrame = 1;
  Direction = Traits.StartDirection;
  eng.iSpriteTextureSwap(Sprite, WalkTexture(Direction, 1));
  Eating = Dying = Dead = false;
  // The touch box is 16/15 wide and 0.8 high.
  HalfHeight = 0.4L;
  HalfWidth = 8.0L / 15;
  EatSound = eng.iSoundCreate("sound\\eating.wav", 0);
  DieSound = eng.iSoundCreate("sound\\enemy_die.wav", 0);
}

void TEnemy::PlaceSprite() {
  Game.Eng().iSpriteLocationSet(Sprite,
                                Vec2f{static_cast<float>(X), static_cast<float>(Y + Traits.PictureOffset)});
}

void TEnemy::Stomp() {
  Dying = true;
  if (Game.SoundOn()) Game.Eng().iSoundPlayNow(DieSound, 0);
  BurstLevel = 0.5L;
  // Whichever picture is on, eating or walking, is swapped out for dying frame 1; Eating stays
  // set.
  const int32_t shown = Eating ? EatTexture(ActionFrame) : WalkTexture(Direction, WalkFrame);
  ActionFrame = 1;
  Show(shown, DieTexture(1));
}

// Enemy1 walking right, frame 3: row 1, so Textures[1 + 7 + 2] = Textures[10], pack image 9.
int32_t TEnemy::WalkTexture(uint8_t dir, int32_t frame) const {
  if (frame < 1 || frame > Traits.WalkRowLength) return 0;
  // One-row kinds use row 0 both ways.
  const int32_t row = Traits.WalkRows == 2 && dir == 1 ? 1 : 0;
  return Textures[1 + row * Traits.WalkRowLength + frame - 1];
}

int32_t TEnemy::EatTexture(int32_t frame) const {
  if (frame < 1 || frame > Traits.EatFrames) return 0;
  // EatFirst counts pack images, hence the + 1: Enemy1's eating frame 2 is Textures[16].
  return Textures[1 + Traits.EatFirst + frame - 1];
}

int32_t TEnemy::DieTexture(int32_t frame) const {
  if (frame < 1 || frame > Traits.DieFrames) return 0;
  return Textures[1 + Traits.DieFirst + frame - 1];
}

void TEnemy::Show(int32_t from, int32_t to) {
  Game.Eng().iSpriteTextureSwap(Sprite, from);
  Game.Eng().iSpriteTextureSwap(Sprite, to);
}
