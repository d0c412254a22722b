// Level flow: starting a level with the UFO intro, and the per-frame update
// with the rewind after a lost life, the two level messages and the level time.
#include "engine/cp866.h"
#include "hero/hero.h"
#include "session/game.h"
#include "shell/main_form.h"
#include "world/bonus.h"
#include "world/demutator.h"
#include "world/enemy.h"
#include "world/freak.h"
#include "world/platform.h"
#include "world/sandclock.h"

namespace GS = GameStates;

namespace {

constexpr int32_t UfoDescentFrames = 160;
constexpr int32_t WalkOutFrames = 40;
constexpr extended WalkOutStep = 0.06L;
constexpr uint32_t WalkFrameMs = 120;
constexpr float CameraRise = 0.00859375f;
constexpr Vec3f CameraRest{0, 0, -10};
constexpr extended TimeStep = 0.01333L;   // level time and snow freeze, per frame
constexpr extended MessageStep = 0.013L;  // messages, clock freeze and hit flash, per frame
constexpr extended MessageLength = 2.0L;
constexpr extended ParticleScale = 5.5L / 16;
constexpr extended UfoExhaustPull = 4.4L / 16;
constexpr float BurstRewindStep = 0.0103125f;  // one rewind step in particle space

Vec3f ToParticleSpace(extended x, extended y) {
  return Vec3f{static_cast<float>(x * ParticleScale), static_cast<float>(y * ParticleScale), 0};
}

// The level messages: yellow, in the title font, left of the centre.
void PrintMessage(TMainForm& form, const std::string& cp866) {
  Engine& eng = form.Eng;
  eng.iPrintColorSet(1, 1, 0, 1);
  eng.iPrint(cp866, Vec2f{-9, 0}, Vec2f{1, 1}, 0.1f, form.TitleFont);
  eng.iPrintColorSet(1, 1, 1, 1);
}

}  // namespace

void TGame::StartLevel() {
  Engine& eng = Eng();
  eng.iSpriteShow(Form.LoadingSprite);
  eng.iSpriteRender(Form.LoadingSprite, -1);

  SetLevel(GetLevel() + 1);
  const int32_t level = GetLevel();
  switch (level % 3) {
    case 1:
      eng.iSpriteLocationSet(BackdropSprites[1], Vec2f{12, 0});
      break;
    case 2:
      eng.iSpriteLocationSet(BackdropSprites[2], Vec2f{8, 0});
      break;
    case 0:
      eng.iSpriteLocationSet(BackdropSprites[3], Vec2f{16, 0});
      break;
    default:
      break;
  }
  // The narrow levels scroll half as far.
  Hero->ScrollLimit = level % 3 == 2 ? 400 : 800;

  BuildLevel();
  // The random platforms take their first step only with the next frame; the
  // level's first picture already shows their blocks in place.
  for (const auto& platform : Platforms) platform->PlaceBlocks();

  Intro = true;
  UfoCounter = UfoDescentFrames;
  eng.iSpriteLocationSet(UfoSprite, Vec2f{-11, 13});
  eng.iSpriteHide(Form.LoadingSprite);
  ShowPlayfield();
  HeroSpriteFront();

  TimeLeft = 20.0L / level * 1.5L + 40;
  TimeTotal = TimeLeft + 0.1L;
  SnowFreeze = -1;
  BurstPosition.x = 100;
  Stopped = false;
  TimeUp = false;
  TimeUpTimer = -1;
  LevelDone = false;
  LevelDoneTimer = -1;
  SplashTimer = -1;
  // ClockFreeze is left alone: a freeze still running goes on in this level.
  eng.iSpriteColorSet(Sandclock->Sprite, 1, 1, 1, 1);
  Form.PlayMusic("2");
  if (SoundOn()) eng.iSoundPlayNow(UfoSound, 0);
}

void TGame::UpdateFrame() {
  Engine& eng = Eng();
  THero& hero = *Hero;

  if (Stopped) {
    // Game over: the world goes on moving until the form leaves the level.
  } else if (Intro) {
    if (UfoCounter > 0) {
      --UfoCounter;
      const Vec2f at{-11, static_cast<float>(UfoCounter * 0.125L - 7)};
      eng.iSpriteLocationSet(UfoSprite, at);
      UfoGravity.x = static_cast<float>(UfoExhaustPull * at.x);
      UfoGravity.y = static_cast<float>(UfoExhaustPull * at.y - 0.3L);
      eng.iParticleGravitySet(UfoParticles, UfoGravity);
      eng.iParticleEmitterLocationSet(UfoEmitter, ToParticleSpace(at.x, at.y));
      eng.iParticleEmitterEmit(UfoEmitter, 10, 1);
      Form.CameraLocation.y += CameraRise;
      eng.iCameraLocationSet(MainCamera(), Form.CameraLocation);
    } else if (!HeroShown) {
      WalkOutCounter = WalkOutFrames;
      hero.StartWalking(1);
      HeroShown = true;
      eng.iSpriteShow(hero.Sprite);
    } else if (WalkOutCounter > 0) {
      --WalkOutCounter;
      hero.X += WalkOutStep;
      hero.PlaceSprite();
      const uint32_t now = eng.TickCount();
      if (now - hero.WalkTime > WalkFrameMs) {
        hero.WalkTime = now;
        const int32_t from = hero.WalkFrames[hero.Direction][hero.WalkFrame];
        hero.WalkFrame = hero.WalkFrame % 4 + 1;
        hero.SwitchTexture(from, hero.WalkFrames[hero.Direction][hero.WalkFrame]);
      }
    } else {
      Intro = false;
      eng.iSpritePrioritySet(UfoSprite, 2);
      hero.ShowIdle();
      HeroShown = false;
      Form.CameraLocation = CameraRest;
      eng.iCameraLocationSet(MainCamera(), Form.CameraLocation);
    }
  } else if (TimeUp) {
    if (TimeUpTimer > 0) {
      static const std::string message = Cp866("КОНЧИЛОСЬ ВРЕМЯ!");
      PrintMessage(Form, message);
      TimeUpTimer -= MessageStep;
    } else {
      TimeUp = false;
      if (GetLives() - 1 > 0) {
        // The same level number is built again, one life fewer.
        ClearField();
        Form.GameState = GS::LevelStart;
        SetLevel(GetLevel() - 1);
        SetLives(GetLives() - 1);
      } else {
        eng.iSpriteShow(Form.GameOverSprite);
        Stopped = true;
        HeroSpriteBack();
        Form.Timer6.SetEnabled(true, eng.TickCount());
      }
      return;
    }
  } else if (LevelDone) {
    if (LevelDoneTimer > 0) {
      static const std::string message = Cp866("УРОВЕНЬ ПРОЙДЕН!");
      PrintMessage(Form, message);
      LevelDoneTimer -= MessageStep;
    } else {
      LevelDone = false;
      HidePlayfield();
      eng.iSpriteShow(Form.LoadingSprite);
      ClearField();
      Form.GameState = GS::LevelStart;
      return;
    }
  } else if (Rewinding) {
    // Two steps a frame back to the start of the field.
    eng.iSpriteHide(hero.Sprite);
    if (hero.ScrollPos > 0) {
      --hero.ScrollPos;
      ScrollWorld(*this, 0);
      BurstPosition.x -= BurstRewindStep;
      if (hero.ScrollPos > 0) {
        --hero.ScrollPos;
        ScrollWorld(*this, 0);
      }
    }
    if (hero.ScrollPos <= 0) {
      // The UFO has landed already: the intro goes straight to the walk-out.
      Rewinding = false;
      Intro = true;
    }
  } else {
    hero.Update();
    Sandclock->Update();
    if (ClockFreeze > 0)
      ClockFreeze -= MessageStep;
    else
      TimeLeft -= TimeStep;
    if (TimeLeft < 0) {
      TimeUp = true;
      TimeUpTimer = MessageLength;
    }
  }

  if (!LevelDone) {
    size_t gone = 0;
    for (const auto& freak : Freaks) {
      freak->Update();
      if (freak->Removed) ++gone;
    }
    if (SnowFreeze < 0) {
      for (const auto& enemy : Enemies) enemy->Update();
    } else {
      SnowFreeze -= TimeStep;
      for (const auto& enemy : Enemies)
        if (enemy->Dying) enemy->Update();
    }
    if (gone == Freaks.size()) {
      LevelDone = true;
      LevelDoneTimer = MessageLength;
      if (SoundOn()) eng.iSoundPlayNow(LevelCompleteSound, 0);
    }
  }
  for (const auto& station : Demutators) station->Update();
  for (const auto& bonus : Bonuses) bonus->Update();
  MoveWorld();
  if (SplashTimer > 0) {
    if (SplashTimer - MessageStep < 0) eng.iSpriteHide(SplashSprite);
    SplashTimer -= MessageStep;
    eng.iParticleEmitterLocationSet(BurstEmitter, BurstPosition);
    eng.iParticleEmitterEmit(BurstEmitter, 10, 1);
  }
}
