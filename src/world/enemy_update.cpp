// One frame of an enemy: walking its patrol, eating, or dying.
#include <cmath>
#include <numbers>

#include "hero/hero.h"
#include "session/game.h"
#include "world/enemy.h"
#include "world/freak.h"
#include "world/platform.h"

namespace {
constexpr uint32_t FrameStepMs = 100;
constexpr extended PatrolStep = 0.03L;
constexpr extended PatrolMargin = 0.2L;
constexpr extended BounceHeight = 0.5L;
constexpr extended BounceStep = 0.1L;
constexpr extended FullTurn = 2 * std::numbers::pi_v<extended>;
constexpr extended BurstStep = 0.013L;
constexpr extended ParticleScale = 5.5L / 16;
}  // namespace

void TEnemy::Update() {
  if (Dead) return;
  if (Eating) {
    EatingStep();  // a stomped enemy finishes its meal before it dies
  } else if (Dying) {
    DyingStep();
  } else {
    WalkingStep();
  }
}

extended TEnemy::RestHeight(const TPlatform& platform) const {
  return platform.Y + platform.HalfHeight + HalfHeight + 0.1L;
}

void TEnemy::WalkingStep() {
  // Without its platform (a damaged saved game) the enemy stands still.
  if (const TPlatform* p = PlatformAt(Game, PlatformIndex)) {
    const extended right = p->X + p->HalfWidth - PatrolMargin;
    const extended left = p->X - p->HalfWidth + PatrolMargin;
    const bool goingRight = Direction == 1;
    if (goingRight ? X < right : X > left) {
      X += goingRight ? PatrolStep : -PatrolStep;
    } else {  // a turn costs the frame's step
      const uint8_t turned = goingRight ? 0 : 1;
      if (Traits.WalkRows == 2) {
        const int32_t shown = WalkTexture(Direction, WalkFrame);
        WalkFrame = 1;
        Show(shown, WalkTexture(turned, 1));
      }
      Direction = turned;
    }
    if (Traits.Bounces) {
      Y = RestHeight(*p) + BounceHeight * std::fabs(std::sin(BouncePhase));
      BouncePhase += BounceStep;
      if (BouncePhase > FullTurn) BouncePhase = 0;
    }
  }

  const uint32_t now = Game.Eng().TickCount();
  if (now - WalkTick > FrameStepMs) {
    WalkTick = now;
    const int32_t shown = WalkTexture(Direction, WalkFrame);
    WalkFrame = WalkFrame >= Traits.WalkFrames ? 1 : WalkFrame + 1;
    Show(shown, WalkTexture(Direction, WalkFrame));
  }

  const TCollisionBox box = Box();
  if (EatFreak(box)) return;  // busy with the meal: no catch in the same frame

  const THero& hero = *Game.Hero;
  // Once the game is over the hero is left alone: catching it again would
  // replay the shout and the game-over sound every frame.
  if (Game.Intro || Game.Rewinding || Game.Stopped || hero.Falling || hero.Rising) return;
  if (BoxesIntersect(box, hero.Box())) Catch();
}

bool TEnemy::EatFreak(const TCollisionBox& box) {
  for (auto& freak : Game.Freaks) {
    if (freak->Removed || !BoxesIntersect(box, freak->Box())) continue;
    // A carried creature can be eaten too; the hero drops it from its
    // followers at its next pruning.
    freak->Removed = true;
    Game.Eng().iSpriteHide(freak->Sprite);
    StartEating(WalkTexture(Direction, WalkFrame));
    Game.SetScore(Game.GetScore() - 10);
    return true;
  }
  return false;
}

void TEnemy::StartEating(int32_t shown) {
  ActionFrame = 1;
  Show(shown, EatTexture(1));
  Eating = true;
}

void TEnemy::EatingStep() {
  if (Game.SoundOn()) Game.Eng().iSoundPlay(EatSound, 0);
  const uint32_t now = Game.Eng().TickCount();
  if (now - ActionTick <= FrameStepMs) return;
  ActionTick = now;
  const int32_t shown = EatTexture(ActionFrame);
  ActionFrame += 1;
  if (ActionFrame <= Traits.EatFrames) {
    Show(shown, EatTexture(ActionFrame));
  } else {  // the meal is over
    ActionFrame = 1;
    Show(shown, WalkTexture(Direction, 1));
    Eating = false;
  }
}

void TEnemy::DyingStep() {
  if (Traits.Bounces)
    if (const TPlatform* p = PlatformAt(Game, PlatformIndex)) Y = RestHeight(*p);
  Engine& eng = Game.Eng();
  if (BurstLevel > 0) {
    BurstLevel -= BurstStep;
    eng.iParticleEmitterLocationSet(
        Emitter, Vec3f{static_cast<float>(X * ParticleScale), static_cast<float>(Y * ParticleScale), 0});
    eng.iParticleEmitterEmit(Emitter, 10.0f, 1.0f);
  }
  const uint32_t now = eng.TickCount();
  if (now - ActionTick <= FrameStepMs) return;
  ActionTick = now;
  const int32_t shown = DieTexture(ActionFrame);
  ActionFrame += 1;
  if (ActionFrame > Traits.DieFrames - 1) {
    Dead = true;
    Dying = false;
  }
  Show(shown, DieTexture(ActionFrame));
}
