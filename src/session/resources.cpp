// The engine resources every level shares, and showing or hiding the playfield.
#include "hero/hero.h"
#include "session/game.h"
#include "shell/main_form.h"
#include "world/bonus.h"
#include "world/demutator.h"
#include "world/enemy.h"
#include "world/freak.h"
#include "world/platform.h"
#include "world/sandclock.h"

namespace {

// Creates the engine objects that every level reuses: the two particle systems, the sounds, the
// backdrops, the textures, the HUD sprites, the hero and the sand clock. It also loads the
// creature, station, crystal and snow art into memory blobs. Every sprite is made from the same
// model and told apart only by its texture, scale and place. ShowPlayfield and HidePlayfield then
// show or hide everything belonging to the current level in one pass. CreateResources ends with
// Stopped set, and StartLevel clears it.
constexpr const char* Model = "data\\sprite.x";
constexpr const char* ParticlePicture = "data\\particle_clot.dds";

// The colour and scale ranges are all that tell the UFO exhaust from the hit burst; every other
// setting in CreateParticles is the same for both.
struct TExhaustLook {
  Vec3f ColorFrom, ColorTo;
  Vec2f ScaleFrom, ScaleTo;
};

// A particle system and its emitter as the UFO's exhaust and the hit burst
// use them: additive, 0.5 s particles, emitted off screen until moved.
void CreateParticles(Engine& eng, const TExhaustLook& look, const Vec3f& gravity, int32_t& system, int32_t& emitter) {
  system = eng.iParticleCreate(ParticlePicture, 100);
  eng.iParticleRenderModeSet(system, 1);
  eng.iParticleGravitySet(system, gravity);
  eng.iParticleAirResistanceSet(system, -10.0f);
  eng.iParticleColorSet(system, look.ColorFrom, look.ColorTo);
  eng.iParticleLifeTimeSet(system, 0.5f);
  emitter = eng.iParticleEmitterCreate(system);
  eng.iParticleEmitterLocationSet(emitter, Vec3f{0, -3, 0});
  eng.iParticleEmitterDirectionSet(emitter, Vec3f{}, Vec3f{});
  eng.iParticleEmitterSpeedSet(emitter, 1.0f, 1.0f);
  eng.iParticleEmitterScaleSet(emitter, look.ScaleFrom, look.ScaleTo);
  eng.iParticleRenderModeSet(system, 1);
  eng.iParticleShow(system);
}

// Fills blobs[1..count] with images first..first + count - 1 of the pack.
template <size_t N>
void LoadBlobs(const TProgramFolder& folder, ImageBlob (&blobs)[N], const char* pack, int32_t first = 0) {
  // Index 0 is skipped so the arrays stay one-based, and an array of N holds N - 1 images;
  // SnailDemutatorImages[4] with first 9 reads pack images 9, 10 and 11 into slots 1..3.
  for (size_t i = 1; i < N; ++i) LoadPackBlob(folder, blobs[i], first + static_cast<int32_t>(i) - 1, pack);
}

}  // namespace

void TGame::CreateResources() {
  Engine& eng = Eng();
  const TProgramFolder& folder = Folder();
  const int32_t camera = MainCamera();

  // UfoGravity is kept as a member because the intro recomputes it every frame from the UFO's
  // place; the burst's gravity is passed as a temporary and is not stored.
  UfoGravity = Vec3f{0, 3, 8};
  CreateParticles(eng, {{1, 0.5f, 0}, {1, 0, 0}, {1, 2}, {2, 4}}, UfoGravity, UfoParticles, UfoEmitter);
  CreateParticles(eng, {{0.2f, 0.2f, 0.2f}, {1, 1, 1}, {2, 2}, {4, 4}}, Vec3f{0, 3, 8}, BurstParticles, BurstEmitter);

  LevelCompleteSound = eng.iSoundCreate("sound\\level_complete.wav", 0);
  GameOverSound = eng.iSoundCreate("sound\\game_over.wav", 0);
  UfoSound = eng.iSoundCreate("sound\\UFO.wav", 0);
  OutOfTimeSound = eng.iSoundCreate("sound\\out_time.wav", 0);

  // The loading picture stays up while the rest is read.
  eng.iSpriteShow(Form.LoadingSprite);
  eng.iSpriteRender(Form.LoadingSprite, -1);

  // The counters go through the setters so they are stored masked; assigning 0 straight to Level
  // would make GetLevel return the mask value itself instead of 0.
  SetLevel(0);
  SetScore(0);
  SetLives(3);

  // Pack images 0..2 fill backdrop slots 1..3. Slot 1 goes with levels where level % 3 is 1, slot
  // 2 with 2 and slot 3 with 0, both here and in StartLevel.
  for (int32_t i = 1; i <= 3; ++i) {
    BackdropSprites[i] = eng.iSpriteCreate(Model, camera);
    eng.iSpriteScaleSet(BackdropSprites[i], Vec2f{51.2f, 25.6f});
    eng.iSpriteTextureSwap(BackdropSprites[i], LoadPackTexture(eng, folder, "data\\GameBack.dat",
                                                               static_cast<uint16_t>(i - 1), 1000021 + i));
    eng.iSpritePrioritySet(BackdropSprites[i], 2);
  }
  // Pack images 0..3 of each file fill slots 1..4, leaving slot 0 unused like the other one-based
  // arrays.
  for (int32_t i = 1; i <= 4; ++i) {
    BlockTextures[i] = LoadPackTexture(eng, folder, "data\\Blocks.dat", static_cast<uint16_t>(i - 1), 1001099 + i);
    ScoreTextures[i] = LoadPackTexture(eng, folder, "data\\Scores.dat", static_cast<uint16_t>(i - 1), 1001199 + i);
  }
  LifePlusTexture = eng.iTextureCreate("data\\life_plus.png");
  ClockTexture = eng.iTextureCreate("data\\clock.png");

  // The hero and the sand clock are made here and not per level. HidePlayfield, ClearField and the
  // hero priority functions test them for null, so they can be called before this point.
  Hero = std::make_unique<THero>(*this);
  Hero->Init();
  Sandclock = std::make_unique<TSandclock>(*this);
  Sandclock->Init();

  LoadBlobs(folder, Crystal1Images, "data\\Crystal1.dat");
  LoadBlobs(folder, Crystal2Images, "data\\Crystal2.dat");
  LoadBlobs(folder, Crystal3Images, "data\\Crystal3.dat");
  LoadBlobs(folder, SnowImages, "data\\Snow.dat");
  LoadBlobs(folder, HedgehogImages, "data\\hedgehog.dat");
  // All four station kinds are read from one pack, three images each, starting at images 0, 3, 6
  // and 9.
  LoadBlobs(folder, HedgehogDemutatorImages, "data\\Demutators.dat", 0);
  LoadBlobs(folder, CaterpillarImages, "data\\caterpillar.dat");
  LoadBlobs(folder, CaterpillarDemutatorImages, "data\\Demutators.dat", 3);
  LoadBlobs(folder, FishImages, "data\\fish.dat");
  LoadBlobs(folder, FishDemutatorImages, "data\\Demutators.dat", 6);
  LoadBlobs(folder, SnailImages, "data\\snail.dat");
  LoadBlobs(folder, SnailDemutatorImages, "data\\Demutators.dat", 9);
  LoadBlobs(folder, Enemy1Images, "data\\Enemy1.dat");
  LoadBlobs(folder, Enemy2Images, "data\\Enemy2.dat");
  LoadBlobs(folder, Enemy3Images, "data\\Enemy3.dat");
  LoadBlobs(folder, Enemy4Images, "data\\Enemy4.dat");

  OverlaySprite = eng.iSpriteCreate(Model, camera);
  eng.iSpriteTextureSwap(OverlaySprite, LoadPackTexture(eng, folder, "data\\Interface.dat", 0, 1000008));
  eng.iSpriteScaleSet(OverlaySprite, Vec2f{25.6f, 25.6f});

  SplashSprite = eng.iSpriteCreate(Model, camera);
  eng.iSpriteScaleSet(SplashSprite, Vec2f{20, 15});
  eng.iSpriteTextureSwap(SplashSprite, eng.iTextureCreate("data\\splash.png"));
  eng.iSpriteColorSet(SplashSprite, 1, 1, 1, 0.5f);

  // Entry 0 is a placeholder. Icons 1..3 stand 1.5 units apart, leftwards from x = -11, so icon 1,
  // the last one left, is the rightmost.
  const Vec2f iconPlaces[4] = {{}, {-11, 10.5f}, {-12.5f, 10.5f}, {-14, 10.5f}};
  for (int32_t i = 1; i <= 3; ++i) {
    LifeIcons[i] = eng.iSpriteCreate(Model, camera);
    eng.iSpriteTextureSwap(LifeIcons[i], LoadPackTexture(eng, folder, "data\\Interface.dat", 1, 1000009));
    eng.iSpriteScaleSet(LifeIcons[i], Vec2f{1.6f, 1.6f});
    eng.iSpriteLocationSet(LifeIcons[i], iconPlaces[i]);
  }

  UfoSprite = eng.iSpriteCreate(Model, camera);
  eng.iSpriteTextureSwap(UfoSprite, eng.iTextureCreate("data\\UFO.png"));
  eng.iSpriteScaleSet(UfoSprite, Vec2f{6.4f, 6.4f});

  TimeUp = false;
  LevelDone = false;
  ResourcesCreated = true;
  // Stopped makes UpdateFrame skip its intro, message and play branches; the object updates after
  // that branch still run over whatever lists exist.
  Stopped = true;  // no level yet
}

void TGame::ShowPlayfield() {
  Engine& eng = Eng();
  // Level 1 shows backdrop 1, level 2 backdrop 2, level 3 backdrop 3 and level 4 backdrop 1 again,
  // the same sprite that StartLevel placed.
  switch (GetLevel() % 3) {
    case 1:
      eng.iSpriteShow(BackdropSprites[1]);
      break;
    case 2:
      eng.iSpriteShow(BackdropSprites[2]);
      break;
    case 0:
      eng.iSpriteShow(BackdropSprites[3]);
      break;
    default:
      break;  // a negative level number shows no backdrop
  }
  for (const auto& platform : Platforms)
    for (int32_t block : platform->Blocks) eng.iSpriteShow(block);
  for (const auto& freak : Freaks)
    if (!freak->Removed) eng.iSpriteShow(freak->Sprite);
  for (const auto& enemy : Enemies)
    if (!enemy->Dead) eng.iSpriteShow(enemy->Sprite);
  for (const auto& bonus : Bonuses)
    if (!bonus->Collected) eng.iSpriteShow(bonus->Sprite);
  for (const auto& station : Demutators) eng.iSpriteShow(station->Sprite);
  // Until the UFO has landed the hero is still inside it.
  if (UfoCounter == 0) eng.iSpriteShow(Hero->Sprite);
  eng.iSpriteShow(OverlaySprite);
  eng.iSpriteShow(UfoSprite);
  eng.iSpriteShow(Sandclock->Sprite);
  ShowLifeIcons();
}

void TGame::HidePlayfield() {
  Engine& eng = Eng();
  // Unlike ShowPlayfield, this hides all three backdrops and every object whatever its Removed,
  // Dead or Collected state, and also the splash sprite, which ShowPlayfield never shows.
  for (int32_t i = 1; i <= 3; ++i) eng.iSpriteHide(BackdropSprites[i]);
  for (const auto& platform : Platforms)
    for (int32_t block : platform->Blocks) eng.iSpriteHide(block);
  for (const auto& freak : Freaks) eng.iSpriteHide(freak->Sprite);
  for (const auto& enemy : Enemies) eng.iSpriteHide(enemy->Sprite);
  for (const auto& station : Demutators) eng.iSpriteHide(station->Sprite);
  for (const auto& bonus : Bonuses) eng.iSpriteHide(bonus->Sprite);
  if (Hero) eng.iSpriteHide(Hero->Sprite);
  eng.iSpriteHide(OverlaySprite);
  if (Sandclock) eng.iSpriteHide(Sandclock->Sprite);
  for (int32_t i = 1; i <= 3; ++i) eng.iSpriteHide(LifeIcons[i]);
  eng.iSpriteHide(UfoSprite);
  eng.iSpriteHide(SplashSprite);
}

void TGame::ShowLifeIcons() {
  Engine& eng = Eng();
  // All three are hidden first so that a lost life takes its icon away: with 2 lives icons 1 and 2
  // show, and with 0 or fewer none do.
  for (int32_t i = 1; i <= 3; ++i) eng.iSpriteHide(LifeIcons[i]);
  const int32_t lives = GetLives();
  if (lives == 3) eng.iSpriteShow(LifeIcons[3]);
  if (lives >= 2) eng.iSpriteShow(LifeIcons[2]);
  if (lives >= 1) eng.iSpriteShow(LifeIcons[1]);
}

void TGame::HeroSpriteFront() {
  // Priority 0 is what StartLevel gives the hero for play; HeroSpriteBack sets 2, the backdrops'
  // priority, at game over.
  if (Hero) Eng().iSpritePrioritySet(Hero->Sprite, 0);
}

void TGame::HeroSpriteBack() {
  if (Hero) Eng().iSpritePrioritySet(Hero->Sprite, 2);
}
