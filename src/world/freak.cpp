/*
 * Gives each creature kind its particle rope, sprite, picture rows and sound, and animates it.
 * Update cycles the current row every 100 ms or more, on separate rest and move clocks.
 * StartMoving and StopMoving switch rows, restart at frame 1 and swap from the picture now shown.
 * Direction indexes the rows, so it must stay 0 for a one-row kind; THedgehog, the only such kind,
 * never changes it.
 */
#include "world/freak.h"

#include "session/game.h"

namespace {

// The touch box half of 8/15 is a quarter of this scale, the same ratio as the bonuses.
constexpr float FreakScale = 2.1333334f;  // 32/15
constexpr uint32_t FrameStepMs = 100;
constexpr extended ParticleScale = 5.5L / 16;

// Hedgehog has one row of 3: rest images 0..2 and move images 3..5; its second row entries go
// unused.
constexpr TFreakKind HedgehogKind{1, 3, false, {0, 0}, {3, 3}, 1000100};
// Caterpillar has rows of 4: rest images 0..3 and 8..11, move images 4..7 and 12..15.
constexpr TFreakKind CaterpillarKind{2, 4, true, {0, 8}, {4, 12}, 1000200};
// Rows of 3: rest images 0..2 and 6..8, move images 3..5 and 9..11.
constexpr TFreakKind FishKind{3, 3, true, {0, 6}, {3, 9}, 1000300};
constexpr TFreakKind SnailKind{4, 3, true, {0, 6}, {3, 9}, 1000400};

// With count 3: 1, 2, 3, 1.
int32_t Next(int32_t frame, int32_t count) { return frame >= count ? 1 : frame + 1; }

}  // namespace

THedgehog::THedgehog(TGame& game) : TFreak(game, HedgehogKind, game.HedgehogImages) {}
TCaterpillar::TCaterpillar(TGame& game) : TFreak(game, CaterpillarKind, game.CaterpillarImages) {}
TFish::TFish(TGame& game) : TFreak(game, FishKind, game.FishImages) {}
TSnail::TSnail(TGame& game) : TFreak(game, SnailKind, game.SnailImages) {}

TFreak::~TFreak() {
  Engine& eng = Game.Eng();
  // Every slot 1..MaxFrames of every row is passed, including those Init never filled.
  for (auto& row : RestFrames)
    for (int32_t f = 1; f <= MaxFrames; ++f) eng.iTextureDestroy(row[f]);
  for (auto& row : MoveFrames)
    for (int32_t f = 1; f <= MaxFrames; ++f) eng.iTextureDestroy(row[f]);
  eng.iSpriteDestroy(Sprite);
  eng.iSoundDestroy(DemutationSound);
  for (int32_t l = 1; l <= RopePoints; ++l) {
    eng.iParticleEmitterDestroy(RopeEmitters[l]);
    eng.iParticleDestroy(RopeParticles[l]);
  }
}

void TFreak::Init() {
  Engine& eng = Game.Eng();
  for (int32_t l = 1; l <= RopePoints; ++l) {
    const int32_t system = eng.iParticleCreate("data\\particle_clot.dds", 100);
    RopeParticles[l] = system;
    eng.iParticleRenderModeSet(system, 1);
    eng.iParticleGravitySet(system, Vec3f{});
    eng.iParticleAirResistanceSet(system, -10.0f);
    eng.iParticleColorSet(system, Vec3f{0, 0, 1}, Vec3f{1, 1, 1});
    eng.iParticleLifeTimeSet(system, 0.1f);
    const int32_t emitter = eng.iParticleEmitterCreate(system);
    RopeEmitters[l] = emitter;
    eng.iParticleEmitterLocationSet(
        emitter, Vec3f{static_cast<float>(X * ParticleScale), static_cast<float>(Y * ParticleScale), 0});
    eng.iParticleEmitterDirectionSet(emitter, Vec3f{}, Vec3f{});
    eng.iParticleEmitterSpeedSet(emitter, 1.0f, 1.0f);
    eng.iParticleEmitterScaleSet(emitter, Vec2f{0.5f, 0.5f}, Vec2f{0.5f, 0.5f});
    eng.iParticleRenderModeSet(system, 1);
    eng.iParticleShow(system);
  }

  Sprite = eng.iSpriteCreate("data\\sprite.x", Game.MainCamera());
  eng.iSpriteScaleSet(Sprite, Vec2f{FreakScale, FreakScale});
  eng.iSpritePrioritySet(Sprite, 2);

  const int32_t rows = Traits.Directional ? 2 : 1;
  for (int32_t d = 0; d < rows; ++d) CreateRow(RestFrames[d], Traits.RestFirst[d]);
  for (int32_t d = 0; d < rows; ++d) CreateRow(MoveFrames[d], Traits.MoveFirst[d]);

  MoveFrame = 1;
  RestFrame = 1;
  Direction = 0;
  eng.iSpriteTextureSwap(Sprite, RestFrames[0][1]);
  Moving = Removed = IsCarried = false;
  HalfHeight = HalfWidth = 8.0L / 15;
  DemutationSound = eng.iSoundCreate("sound\\demutation.wav", 0);
}

void TFreak::CreateRow(int32_t (&row)[MaxFrames + 1], int32_t firstImage) {
  for (int32_t f = 1; f <= Traits.Frames; ++f) {
    const int32_t image = firstImage + f - 1;
    // Pack image n lies at Images[n + 1] and gets key KeyBase + n: the caterpillar's move frame 2
    // in row 1 is image 13, Images[14], key 1000213.
    const ImageBlob& blob = Images[image + 1];
    row[f] = Game.Eng().iTextureCreateFromMemory(blob.Data.data(), blob.Size(), Traits.KeyBase + image);
  }
}

void TFreak::SwitchTexture(int32_t from, int32_t to) {
  Game.Eng().iSpriteTextureSwap(Sprite, from);
  Game.Eng().iSpriteTextureSwap(Sprite, to);
}

void TFreak::Update() {
  if (Removed) return;
  const uint32_t now = Game.Eng().TickCount();
  if (!Moving) {
    // RestTime and MoveTime are separate clocks, so each row keeps its own timing.
    if (now - RestTime > FrameStepMs) {
      RestTime = now;
      const int32_t from = RestFrames[Direction][RestFrame];
      RestFrame = Next(RestFrame, Traits.Frames);
      SwitchTexture(from, RestFrames[Direction][RestFrame]);
    }
  } else if (now - MoveTime > FrameStepMs) {
    MoveTime = now;
    const int32_t from = MoveFrames[Direction][MoveFrame];
    MoveFrame = Next(MoveFrame, Traits.Frames);
    SwitchTexture(from, MoveFrames[Direction][MoveFrame]);
  }
}

void TFreak::StartMoving(uint8_t dir) {
  // Any nonzero dir selects row 1.
  dir = dir ? 1 : 0;
  if (dir == Direction) return;  // facing that way already: the animation goes on
  // Swaps from whichever picture is on, moving or resting.
  const int32_t from = Moving ? MoveFrames[Direction][MoveFrame] : RestFrames[Direction][RestFrame];
  MoveFrame = 1;
  Direction = dir;
  SwitchTexture(from, MoveFrames[dir][1]);
  Moving = true;
}

// Ignores dir and stays on row 0; a call while already moving changes nothing.
void THedgehog::StartMoving(uint8_t) {
  if (Moving) return;
  const int32_t from = RestFrames[0][RestFrame];
  MoveFrame = 1;
  SwitchTexture(from, MoveFrames[0][1]);
  Moving = true;
}

// Keeps Direction, so the creature rests facing the way it moved.
void TFreak::StopMoving() {
  if (!Moving) return;
  const int32_t from = MoveFrames[Direction][MoveFrame];
  RestFrame = 1;
  SwitchTexture(from, RestFrames[Direction][1]);
  Moving = false;
}

void TFreak::PlaceSprite() {
  Game.Eng().iSpriteLocationSet(Sprite, Vec2f{static_cast<float>(X), static_cast<float>(Y)});
}
