// An enemy catching the hero from the side: a life lost, or the end of the game.
#include "hero/hero.h"
#include "session/game.h"
#include "shell/main_form.h"
#include "world/enemy.h"
#include "world/freak.h"
#include "world/platform.h"

namespace {
constexpr extended ParticleScale = 5.5L / 16;
}  // namespace

void TEnemy::Catch() {
  THero& hero = *Game.Hero;
  if (Game.SoundOn()) Game.Eng().iSoundPlayNow(hero.ShoutSound, 0);
  if (Game.GetLives() - 1 <= 0) {
    EndGame();
  } else {
    LoseLife();
  }
}

// Lives and score stay as they are; Timer6 leads on to the game-over screen.
void TEnemy::EndGame() {
  Engine& eng = Game.Eng();
  eng.iSpriteShow(Game.Form.GameOverSprite);
  Game.Stopped = true;
  Game.Form.Timer6.SetEnabled(true, eng.TickCount());
  Game.HeroSpriteBack();
  if (Game.SoundOn()) eng.iSoundPlayNow(Game.GameOverSound, 0);
}

void TEnemy::LoseLife() {
  Engine& eng = Game.Eng();
  THero& hero = *Game.Hero;
  // The followers stay where they are and can be picked up again.
  for (TFreak* freak : hero.Carried) freak->IsCarried = false;
  hero.Carried.clear();

  Game.BurstPosition =
      Vec3f{static_cast<float>(hero.X * ParticleScale), static_cast<float>(hero.Y * ParticleScale), 0};

  eng.iSpriteHide(hero.Sprite);
  if (const TPlatform* start = PlatformAt(Game, 0)) hero.Y = start->Top() + hero.HalfHeight + 0.1L;
  hero.X = -10.0L;
  hero.PlaceSprite();
  Game.Rewinding = true;  // the field scrolls back, then the hero walks out again

  Game.SetScore(Game.GetScore() - 10);
  Game.SetLives(Game.GetLives() - 1);
  Game.ShowLifeIcons();

  hero.Falling = false;
  hero.JumpCounter = 0;
  if (hero.Walking) {
    hero.SwitchTexture(hero.WalkFrames[hero.Direction][hero.WalkFrame], hero.IdleFrames[hero.IdleFrame]);
    hero.Walking = false;
  }

  StartEating(WalkTexture(Direction, WalkFrame));
  eng.iSpriteShow(Game.SplashSprite);
  Game.SplashTimer = 1.0L;
}
