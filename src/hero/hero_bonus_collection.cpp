// The hero's collection step: the first lying bonus it touches is taken, at
// most one a frame, and its effect applied.
#include "hero/hero.h"
#include "session/game.h"
#include "world/bonus.h"

namespace {
constexpr extended FreezeLength = 5.0L;  // a second clock or snowflake starts it anew
}  // namespace

void THero::CollectBonus() {
  const TCollisionBox hero = Box();
  for (auto& bonus : Game.Bonuses) {
    if (bonus->Collected || !BoxesIntersect(hero, bonus->Box())) continue;
    const TBonusKind& kind = bonus->Traits;
    switch (kind.Effect) {
      case TBonusEffect::Score:
        Game.SetScore(Game.GetScore() + kind.ScoreChange);  // a result below 0 is ignored
        break;
      case TBonusEffect::Life:
        if (Game.GetLives() < 3) {
          Game.SetLives(Game.GetLives() + 1);
          Game.ShowLifeIcons();
        }
        break;
      case TBonusEffect::Clock:
        Game.ClockFreeze = FreezeLength;
        break;
      case TBonusEffect::Snow:
        Game.SnowFreeze = FreezeLength;
        break;
    }
    if (bonus->Sound != 0 && Game.SoundOn()) Game.Eng().iSoundPlay(bonus->Sound, 0);
    bonus->Collected = true;
    bonus->SparkleTimer = 1.0L;
    Game.Eng().iSpriteHide(bonus->Sprite);
    return;
  }
}
