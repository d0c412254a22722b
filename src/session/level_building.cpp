// Building a random level, clearing it again, and the world's per-frame move.
#include <iterator>

#include "engine/random.h"
#include "hero/hero.h"
#include "session/game.h"
#include "session/level_bounds.h"
#include "session/level_objects.h"
#include "shell/main_form.h"
#include "world/bonus.h"
#include "world/demutator.h"
#include "world/enemy.h"
#include "world/freak.h"
#include "world/platform.h"

namespace {

struct TStartPlatform {
  uint8_t Blocks;
  extended X, Y;
};
// Where every level begins: the hero lands on the first, the other two lead up.
constexpr TStartPlatform StartPlatforms[] = {{5, -10, -10.3L}, {4, -16, -5.3L}, {3, -11, 0}};
static_assert(std::size(StartPlatforms) == LevelBounds::StartPlatforms);
constexpr uint8_t StartBlockTexture = 4;

// +1 or -1 with equal odds.
int32_t RandomSign(TRandom& rng) { return 1 - 2 * rng.Random(2); }

// The height at which an object of the given half height stands on the platform.
extended StandingY(const TPlatform& platform, extended halfHeight) {
  return halfHeight + platform.Y + platform.HalfHeight + 0.1L;
}

}  // namespace

void TGame::NewGame() {
  ClearField();
  SetScore(0);
  SetLives(3);
  SetLevel(0);
  // A time freeze still running when the last game ended is not carried into
  // the next one (between levels of one game it is).
  ClockFreeze = 0;
}

void TGame::BuildLevel() {
  TRandom& rng = Rng();

  for (const TStartPlatform& start : StartPlatforms) {
    auto& platform = Platforms.emplace_back(std::make_unique<TPlatform>(*this));
    platform->Init(StartBlockTexture, true, start.Blocks);
    platform->X = start.X;
    platform->Y = start.Y;
    platform->Update();
    if (Platforms.size() == 1) {
      Hero->Y = platform->Y + platform->HalfHeight + Hero->HalfHeight + 0.1L;
      Hero->X = -10;
      Hero->PlaceSprite();
    }
  }

  // Columns of two or three random platforms, 12 units apart, alternately
  // starting lower and higher so the way up zigzags.
  namespace LB = LevelBounds;
  const extended width = GetLevel() % 3 == 2 ? LB::NarrowWidth : LB::WideWidth;
  bool odd = true;
  for (extended cx = 0; cx < width; cx += LB::ColumnPitch, odd = !odd) {
    extended cy = odd ? LB::HighColumnStart : LB::LowColumnStart;
    while (cy < 10) {
      cy += LB::MinRise + static_cast<extended>(rng.Random(150)) / 100;
      if (cy > LB::TopY) continue;
      const auto blocks = static_cast<uint8_t>(3 + rng.Random(2));
      const auto texture = static_cast<uint8_t>(1 + rng.Random(4));
      auto& platform = Platforms.emplace_back(std::make_unique<TPlatform>(*this));
      platform->Init(texture, true, blocks);
      const int32_t sign = RandomSign(rng);
      platform->X = cx + sign * static_cast<extended>(rng.Random(100)) / 100;
      platform->Y = cy;
      platform->Moving = rng.Random(10) == 1;
      platform->SwingRange = 10 + rng.Random(30);
    }
  }

  const TStationPlatforms stations = PlaceDemutators(*this);

  // Bonuses, creatures and enemies only on still platforms past the start.
  const size_t count = Platforms.size();
  for (size_t i = 3; i < count; ++i) {
    const TPlatform& platform = *Platforms[i];
    if (platform.Moving) continue;
    for (int32_t n = 1 + rng.Random(3); n > 0; --n) {
      auto& bonus = Bonuses.emplace_back(MakeBonus(*this, rng.Random(17)));
      bonus->Init();
      const int32_t sign = RandomSign(rng);
      const int32_t b = rng.Random(platform.BlockCount());
      const int32_t c = rng.Random(30);
      bonus->X = platform.X + static_cast<extended>(sign * b * c) / 10;
      bonus->Y = StandingY(platform, bonus->HalfHeight);
      bonus->Update();
    }
  }

  for (size_t i = 3; i < count; ++i) {
    const TPlatform& platform = *Platforms[i];
    if (platform.Moving) continue;
    const auto index = static_cast<int32_t>(i);
    if (rng.Random(3) != 1) {
      int32_t kind = rng.Random(4);  // 0 hedgehog .. 3 snail
      // Never a creature on a station of its own kind.
      if (stations[static_cast<size_t>(kind + 1)] == index || stations[static_cast<size_t>(kind + 5)] == index)
        kind = kind < 3 ? kind + 1 : 2;
      auto& freak = Freaks.emplace_back(MakeFreak(*this, kind + 1));
      freak->Init();
      freak->Y = StandingY(platform, freak->HalfHeight);
      const int32_t sign = RandomSign(rng);
      const int32_t b = rng.Random(platform.BlockCount() / 2);
      const int32_t c = rng.Random(20);
      freak->X = platform.X + static_cast<extended>(sign * b * c) / 10;
      freak->PlaceSprite();
    } else {
      auto& enemy = Enemies.emplace_back(MakeEnemy(*this, 1 + rng.Random(4)));
      enemy->Init();
      const int32_t sign = RandomSign(rng);
      const int32_t b = rng.Random(platform.BlockCount() / 2);
      const int32_t c = rng.Random(50);
      enemy->X = platform.X + static_cast<extended>(sign * b * c) / 10;
      enemy->Y = StandingY(platform, enemy->HalfHeight);
      enemy->PlaceSprite();
      enemy->PlatformIndex = index;
    }
  }
}

void TGame::ClearField() {
  // The hero lets go first: its list points into the creatures freed below.
  if (Hero) Hero->Carried.clear();
  Freaks.clear();
  Enemies.clear();
  Demutators.clear();
  Platforms.clear();
  Bonuses.clear();

  if (Hero) {
    THero& hero = *Hero;
    hero.ScrollPos = 0;
    const bool moving = hero.Walking || hero.Rising || hero.Falling;
    const int32_t shown = moving ? hero.WalkFrames[hero.Direction][hero.WalkFrame] : hero.IdleFrames[hero.IdleFrame];
    hero.Walking = hero.Rising = hero.Falling = false;
    // A hand-over cut short by the end of the level must not run on into the
    // next one, where its station index means nothing.
    hero.Delivering = false;
    hero.IdleFrame = 1;
    hero.SwitchTexture(shown, hero.IdleFrames[1]);
    Eng().iSpriteHide(hero.Sprite);
  }

  HeroShown = false;
  WalkOutCounter = 0;
  Eng().iSpritePrioritySet(UfoSprite, 0);
  Form.CameraLocation = Vec3f{0, 0, -10};
  Eng().iCameraLocationSet(MainCamera(), Form.CameraLocation);
  Form.StopMusic("2");
}

void TGame::MoveWorld() {
  for (const auto& platform : Platforms) platform->Update();
  for (const auto& freak : Freaks) freak->PlaceSprite();
  for (const auto& enemy : Enemies) enemy->PlaceSprite();
  for (const auto& station : Demutators) station->PlaceSprite();
}
