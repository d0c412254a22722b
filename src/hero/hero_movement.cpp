// The hero's movement: keys, standing and walking, the side scroll, riding
// swinging platforms, the jump's rise and fall, landing and death by falling.
#include "hero/hero.h"
#include "hero/hero_steps.h"
#include "session/game.h"
#include "shell/game_states.h"
#include "shell/main_form.h"
#include "world/freak.h"
#include "world/platform.h"

namespace {

constexpr extended Step = 0.03L;
constexpr extended RightEdge = 16;
constexpr extended LeftEdge = -16;
constexpr extended SupportMargin = 0.1L;  // the support test reaches this far above a platform
constexpr extended LandingGap = 0.05L;    // a landed hero floats this far above the platform
constexpr extended DeathDepth = -14;
constexpr extended RespawnX = -10;
constexpr extended RespawnLift = 0.1L;
constexpr extended SetUpY = -8;  // where the hero comes back in a level without platforms
constexpr uint32_t IdleFrameMs = 200;
constexpr uint32_t WalkFrameMs = 120;
constexpr int32_t JumpTop = 100;  // the rise turns into the fall here

bool Held(THero& hero, int32_t key) { return hero.Game.Eng().iKeyDown(key); }

void Play(THero& hero, int32_t sound) {
  if (hero.Game.SoundOn()) hero.Game.Eng().iSoundPlayNow(sound, 0);
}

// The next of four animation frames: 1, 2, 3, 4, 1, ...
int32_t NextFrame(int32_t frame) { return frame % 4 + 1; }

void FreeRightStep(THero& hero) {
  if (hero.Direction == 1 && !hero.HitsPlatform(Step, 0)) StepRight(hero);
}

void FreeLeftStep(THero& hero) {
  if (hero.Direction == 0 && !hero.HitsPlatform(-Step, 0)) StepLeft(hero);
}

// Only the steps of the way the hero faces can act: up to 0.09 a frame.
void ThreeFreeStepsEachWay(THero& hero) {
  for (int i = 0; i < 3; ++i) FreeRightStep(hero);
  for (int i = 0; i < 3; ++i) FreeLeftStep(hero);
}

// Two steps with the platform's own 0.06 a frame, through anything.
void Ride(THero& hero, const TPlatform& platform) {
  for (int i = 0; i < 2; ++i) platform.MovingRight ? StepRight(hero) : StepLeft(hero);
}

void SteerInAir(THero& hero) {
  const bool left = Held(hero, LeftKey);
  const bool right = Held(hero, RightKey);
  if (!left && !right) return;
  if (left && !right) hero.SetAirPose(0);
  if (right && !left) hero.SetAirPose(1);
  ThreeFreeStepsEachWay(hero);
}

void StartFalling(THero& hero) {
  hero.Rising = false;
  hero.Falling = true;
  hero.SetAirPose(hero.Direction);
}

// The first platform the hero's box, lowered by dy, touches.
TPlatform* PlatformBelow(const THero& hero, extended dy) {
  const TCollisionBox lowered = LoweredBox(hero, dy);
  for (const auto& platform : hero.Game.Platforms)
    if (BoxesIntersect(lowered, platform->Box())) return platform.get();
  return nullptr;
}

void Land(THero& hero, const TPlatform& platform) {
  hero.Y = platform.Top() + hero.HalfHeight + LandingGap;
  hero.StandHeight = platform.HalfHeight + hero.HalfHeight;
  hero.Falling = false;
  hero.JumpCounter = 0;
  hero.SwitchTexture(hero.WalkFrames[hero.Direction][hero.WalkFrame], hero.IdleFrames[hero.IdleFrame]);
  hero.PlaceSprite();
}

void DropBy(THero& hero, extended dy) {
  hero.Y -= dy;
  if (Held(hero, DownKey)) hero.Y -= dy;
  hero.PlaceSprite();
}

void EndGame(TGame& game) {
  TMainForm& form = game.Form;
  game.Eng().iSpriteShow(form.GameOverSprite);
  game.Stopped = true;
  form.Timer6.SetEnabled(true, game.Eng().TickCount());
  if (game.SoundOn()) game.Eng().iSoundPlayNow(game.GameOverSound, 0);
}

// Fallen off the bottom: the carried creatures are lost, the hero goes back to
// the start while the field rewinds, and a life goes (or the game ends).
void Die(THero& hero) {
  TGame& game = hero.Game;
  Engine& eng = game.Eng();
  Play(hero, hero.DieSound);
  for (TFreak* freak : hero.Carried) {
    eng.iSpriteHide(freak->Sprite);
    freak->Removed = true;
    if (game.GetScore() >= 10) game.SetScore(game.GetScore() - 10);
  }
  eng.iSpriteHide(hero.Sprite);
  hero.Y = game.Platforms.empty() ? SetUpY : game.Platforms.front()->Top() + hero.HalfHeight + RespawnLift;
  hero.X = RespawnX;
  hero.PlaceSprite();
  game.Rewinding = true;
  for (int i = 1; i <= 3; ++i) eng.iSpriteHide(game.LifeIcons[i]);
  if (game.GetLives() <= 1) {
    EndGame(game);
    return;
  }
  game.SetLives(game.GetLives() - 1);
  game.ShowLifeIcons();
  game.BurstPosition.x = 100.0f;
  hero.Falling = false;
  hero.JumpCounter = 0;
  hero.SwitchTexture(hero.WalkFrames[hero.Direction][hero.WalkFrame], hero.IdleFrames[hero.IdleFrame]);
}

}  // namespace

TCollisionBox LoweredBox(const THero& hero, extended dy) {
  return TCollisionBox{static_cast<double>(hero.Y + hero.HalfHeight - dy), static_cast<double>(hero.X - hero.HalfWidth),
                       static_cast<double>(hero.Y - hero.HalfHeight - dy), static_cast<double>(hero.X + hero.HalfWidth)};
}

extended JumpSpeed(int32_t jumpCounter) {
  if (jumpCounter >= 91) return 0;
  if (jumpCounter >= 76) return 0.025L;
  if (jumpCounter >= 66) return 0.04L;
  if (jumpCounter >= 51) return 0.05L;
  if (jumpCounter >= 41) return 0.06L;
  return 0.08L;
}

// The three regimes are tested in turn on the values the one before left, so
// a step crossing from one to the next makes two moves.
void StepRight(THero& hero) {
  if (hero.ScrollPos == 0) {
    if (hero.X >= 0) {
      ++hero.ScrollPos;
      ScrollWorld(hero.Game, 1);
    } else {
      hero.X += Step;
      hero.PlaceSprite();
    }
  }
  if (hero.ScrollPos > 0 && hero.ScrollPos < hero.ScrollLimit) {
    ++hero.ScrollPos;
    ScrollWorld(hero.Game, 1);
  }
  if (hero.ScrollPos == hero.ScrollLimit && hero.X < RightEdge) {
    hero.X += Step;
    hero.PlaceSprite();
  }
}

void StepLeft(THero& hero) {
  if (hero.ScrollPos == hero.ScrollLimit) {
    if (hero.X > 0) {
      hero.X -= Step;
      hero.PlaceSprite();
    } else {
      --hero.ScrollPos;
      ScrollWorld(hero.Game, 0);
    }
  }
  if (hero.ScrollPos > 0 && hero.ScrollPos < hero.ScrollLimit) {
    --hero.ScrollPos;
    ScrollWorld(hero.Game, 0);
  }
  if (hero.ScrollPos == 0 && hero.X > LeftEdge) {
    hero.X -= Step;
    hero.PlaceSprite();
  }
}

void AnimateStanding(THero& hero) {
  if (hero.Walking || hero.Rising || hero.Falling) return;
  const uint32_t now = hero.Game.Eng().TickCount();
  if (now - hero.IdleTime <= IdleFrameMs) return;
  hero.IdleTime = now;
  const int32_t from = hero.IdleFrames[hero.IdleFrame];
  hero.IdleFrame = NextFrame(hero.IdleFrame);
  hero.SwitchTexture(from, hero.IdleFrames[hero.IdleFrame]);
}

void ReadMovementKeys(THero& hero) {
  const bool left = Held(hero, LeftKey);
  const bool right = Held(hero, RightKey);
  const bool airborne = hero.Rising || hero.Falling;
  if (right && !left && !airborne) hero.StartWalking(1);
  if (left && !right && !airborne) hero.StartWalking(0);
  // JumpCounter is left alone: landing and a lost life have set it to 0.
  if (hero.Game.Eng().iKeyClick(JumpKey) && !hero.Falling) {
    hero.SetAirPose(hero.Direction);
    hero.Rising = true;
    Play(hero, hero.JumpSound);
  }
  if (!right && !left && hero.Walking && !hero.Rising && !hero.Falling) hero.ShowIdle();
}

void TestSupport(THero& hero) {
  const TCollisionBox body = hero.Box();
  TPlatform* support = nullptr;
  for (const auto& platform : hero.Game.Platforms) {
    TCollisionBox box = platform->Box();
    box.Top = static_cast<double>(platform->Top() + SupportMargin);
    if (BoxesIntersect(body, box)) {
      support = platform.get();
      break;
    }
  }
  if (support == nullptr) {
    hero.SetAirPose(hero.Direction);
    hero.Falling = true;
    hero.Rising = false;
    return;
  }
  if (support->Moving) Ride(hero, *support);
}

void Walk(THero& hero) {
  Engine& eng = hero.Game.Eng();
  if (!eng.iSoundPlaying(hero.StepSound)) Play(hero, hero.StepSound);
  const uint32_t now = eng.TickCount();
  ThreeFreeStepsEachWay(hero);
  if (now - hero.WalkTime <= WalkFrameMs) return;
  hero.WalkTime = now;
  const int32_t from = hero.WalkFrames[hero.Direction][hero.WalkFrame];
  hero.WalkFrame = NextFrame(hero.WalkFrame);
  hero.SwitchTexture(from, hero.WalkFrames[hero.Direction][hero.WalkFrame]);
}

void Rise(THero& hero) {
  Engine& eng = hero.Game.Eng();
  hero.WalkTime = eng.TickCount();
  // The trail is emitted half a unit behind the hero and drifts towards it.
  hero.TrailGravity.x = static_cast<float>(hero.X * 4.4L / 16);
  hero.TrailGravity.y = static_cast<float>(hero.Y * 4.4L / 16 - 0.3L);
  eng.iParticleGravitySet(hero.TrailParticles, hero.TrailGravity);
  const extended behind = hero.X - (2 * hero.Direction - 1) * 0.5L;
  eng.iParticleEmitterLocationSet(hero.TrailEmitter, Vec3f{static_cast<float>(behind * 5.5L / 16),
                                                           static_cast<float>(hero.Y * 5.5L / 16), 0});
  eng.iParticleEmitterEmit(hero.TrailEmitter, 10.0f, 1.0f);

  if (hero.JumpCounter >= JumpTop) {
    StartFalling(hero);
    return;
  }
  const extended dy = JumpSpeed(hero.JumpCounter);
  if (!hero.HitsPlatform(0, dy)) {
    hero.Y += dy;
    ++hero.JumpCounter;
    hero.PlaceSprite();
  } else {
    StartFalling(hero);  // the head hit a platform
  }
  if (Held(hero, DownKey)) StartFalling(hero);
  SteerInAir(hero);
}

void Fall(THero& hero) {
  hero.WalkTime = hero.Game.Eng().TickCount();
  hero.Rising = false;
  --hero.JumpCounter;
  const extended dy = JumpSpeed(hero.JumpCounter);
  SteerInAir(hero);
  StompEnemy(hero, dy);

  TPlatform* platform = PlatformBelow(hero, dy);
  if (platform == nullptr) {
    // The down key cuts the jump's phase short and doubles the drop.
    if (Held(hero, DownKey)) hero.JumpCounter -= 2;
    DropBy(hero, dy);
  } else if (!platform->Moving || hero.Y - hero.HalfHeight >= platform->Top()) {
    Land(hero, *platform);
  } else {
    // Reached a swinging platform with the feet already below its top: carried
    // along, and landed only when the hero lies wholly within its width.
    Ride(hero, *platform);
    if (hero.X - hero.HalfWidth >= platform->X - platform->HalfWidth &&
        hero.X + hero.HalfWidth <= platform->X + platform->HalfWidth)
      Land(hero, *platform);
    else
      DropBy(hero, dy);
  }
  if (hero.Y < DeathDepth) Die(hero);
}
