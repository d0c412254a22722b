// The hero and the other objects of the field: picking up creatures, leading
// them on particle ropes, handing them over at their stations, and stomping
// enemies. The bonus touch is in hero_bonus_collection.cpp.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "hero/hero.h"
#include "hero/hero_steps.h"
#include "session/game.h"
#include "world/demutator.h"
#include "world/enemy.h"
#include "world/freak.h"
#include "world/platform.h"

namespace {

constexpr extended StationReach = 0.1L;  // a station is touched this far beside its box
constexpr extended FollowShare = 33;     // a follower closes 1/33 of its distance a frame
constexpr extended RopeDivisions = 12;
constexpr extended ArrivalDistance = 0.3L;
constexpr extended SurfaceTolerance = 0.1L;
constexpr extended CreepStep = 0.05L;
constexpr extended FlyStep = 0.1L;
constexpr extended StompReach = 0.5L;
constexpr extended ParticleScale = 5.5L / 16;

extended Distance(extended x1, extended y1, extended x2, extended y2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// `amount` taken towards the larger side when `ahead` is positive.
extended Towards(extended ahead, extended amount) { return ahead > 0 ? std::fabs(amount) : -std::fabs(amount); }

TDemutator* DemutatorAt(const TGame& game, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= game.Demutators.size()) return nullptr;
  return game.Demutators[static_cast<size_t>(index)].get();
}

// Where a follower heads and how close it rests: the hero's leader point lies
// half a unit below its centre, a creature leader's at its centre.
struct TLeader {
  extended X, Y;
  extended AngleRise;  // the vertical difference the angle is taken from
  extended Rest;       // closer than this, the follower rests
  uint8_t Direction;
};

TLeader LeaderOf(const THero& hero, size_t k) {
  const TFreak& follower = *hero.Carried[k];
  if (k == 0) {
    const bool moving = hero.Walking || hero.Rising || hero.Falling;
    return TLeader{hero.X, hero.Y - 0.5L, hero.Y - 1 - follower.Y, moving ? 1.0L : 0.1L, hero.Direction};
  }
  const TFreak& leader = *hero.Carried[k - 1];
  return TLeader{leader.X, leader.Y, leader.Y - follower.Y, leader.Moving ? 0.5L : 0.1L, leader.Direction};
}

void EmitRope(Engine& eng, const TFreak& follower, const TLeader& leader, extended angle, extended dist) {
  const extended cosA = std::cos(angle);
  const extended sinA = std::sin(angle);
  for (int32_t l = 1; l <= TFreak::RopePoints; ++l) {
    const extended reach = (dist / RopeDivisions) * (l + 1);
    const extended px = follower.X + Towards(leader.X - follower.X, cosA * reach);
    const extended py = follower.Y + Towards(leader.Y - follower.Y, sinA * reach);
    eng.iParticleEmitterLocationSet(follower.RopeEmitters[l], Vec3f{static_cast<float>(px * ParticleScale),
                                                                    static_cast<float>(py * ParticleScale), 0});
    eng.iParticleEmitterEmit(follower.RopeEmitters[l], 10.0f, 1.0f);
  }
}

void Demutate(TGame& game, TFreak& freak) {
  game.Eng().iSpriteHide(freak.Sprite);
  freak.Removed = true;
  if (game.SoundOn()) game.Eng().iSoundPlayNow(freak.DemutationSound, 0);
  game.SetScore(game.GetScore() + 100);
}

// One frame of a creature's way into its station: along the station's
// platform once above it, otherwise straight through the air.
void BringIn(TFreak& freak, const TDemutator& station, const TPlatform& base) {
  const extended targetY = base.Top() + freak.HalfHeight;
  if (station.X - base.HalfWidth <= freak.X && freak.X < station.X + base.HalfWidth) {
    if (std::fabs(freak.Y - targetY) <= SurfaceTolerance)
      freak.X += station.X >= freak.X ? CreepStep : -CreepStep;
    else
      freak.Y += freak.Y >= targetY ? -CreepStep : CreepStep;
    return;  // MoveWorld places the sprite
  }
  extended angle = 0;
  if (!ApproachAngle(station.X - freak.X, station.Y - freak.Y, angle)) return;
  freak.X += Towards(station.X - freak.X, std::cos(angle) * FlyStep);
  freak.Y += Towards(station.Y - freak.Y, std::sin(angle) * FlyStep);
  freak.PlaceSprite();
}

}  // namespace

bool ApproachAngle(extended dx, extended dy, extended& angle) {
  if (dx == 0) {
    if (dy == 0) return false;
    angle = std::numbers::pi_v<extended> / 2;
    return true;
  }
  angle = std::fabs(std::atan(dy / dx));
  return true;
}

void PruneCarried(THero& hero) {
  std::erase_if(hero.Carried, [](const TFreak* freak) { return freak->Removed; });
}

void PickUpFreak(THero& hero) {
  const TCollisionBox body = hero.Box();
  for (const auto& freak : hero.Game.Freaks) {
    if (freak->IsCarried || freak->Removed) continue;
    if (!BoxesIntersect(body, freak->Box())) continue;
    hero.Carried.push_back(freak.get());
    freak->IsCarried = true;
    return;
  }
}

void TouchDemutator(THero& hero) {
  const TCollisionBox body = hero.Box();
  const auto& stations = hero.Game.Demutators;
  for (size_t i = 0; i < stations.size(); ++i) {
    TDemutator& station = *stations[i];
    TCollisionBox box = station.Box();
    box.Left = static_cast<double>(station.X - station.HalfWidth - StationReach);
    box.Right = static_cast<double>(station.X + station.HalfWidth + StationReach);
    if (!BoxesIntersect(body, box)) continue;
    hero.DemutatorKind = station.Kind();
    hero.DemutatorIndex = static_cast<int32_t>(i);
    const bool carriesKind = std::any_of(hero.Carried.begin(), hero.Carried.end(), [&](const TFreak* freak) {
      return !freak->Removed && freak->Kind() == hero.DemutatorKind;
    });
    if (carriesKind) {
      hero.Delivering = true;
      station.Open();
    }
    return;
  }
}

void MoveFollowers(THero& hero) {
  Engine& eng = hero.Game.Eng();
  for (size_t k = 0; k < hero.Carried.size(); ++k) {
    TFreak& follower = *hero.Carried[k];
    const TLeader leader = LeaderOf(hero, k);
    const extended dist = Distance(follower.X, follower.Y, leader.X, leader.Y);
    if (dist < leader.Rest) {
      follower.StopMoving();
      continue;
    }
    extended angle = 0;
    if (!ApproachAngle(leader.X - follower.X, leader.AngleRise, angle)) continue;
    follower.StartMoving(leader.Direction);
    follower.X += Towards(leader.X - follower.X, std::cos(angle) * dist / FollowShare);
    follower.Y += Towards(leader.Y - follower.Y, std::sin(angle) * dist / FollowShare);
    follower.PlaceSprite();
    EmitRope(eng, follower, leader, angle, dist);
  }
}

void HandOver(THero& hero) {
  TGame& game = hero.Game;
  TDemutator* station = DemutatorAt(game, hero.DemutatorIndex);
  const TPlatform* base = station != nullptr ? PlatformAt(game, station->PlatformIndex) : nullptr;
  if (base == nullptr) {
    // Only a damaged saved game points outside the lists: end the hand-over.
    hero.Delivering = false;
    if (station != nullptr) station->Close();
    return;
  }
  int32_t count = 0;
  for (TFreak* freak : hero.Carried) {
    // An enemy may have eaten a follower since the last pruning: it is gone.
    if (freak->Removed || freak->Kind() != hero.DemutatorKind) continue;
    ++count;
    const extended targetY = base->Top() + freak->HalfHeight;
    if (Distance(freak->X, freak->Y, station->X, targetY) <= ArrivalDistance)
      Demutate(game, *freak);
    else
      BringIn(*freak, *station, *base);
  }
  PruneCarried(hero);
  if (count == 0) {
    hero.Delivering = false;
    station->Close();
  }
}

void StompEnemy(THero& hero, extended dy) {
  TGame& game = hero.Game;
  const TCollisionBox lowered = LoweredBox(hero, dy);
  for (const auto& enemy : game.Enemies) {
    if (enemy->Dead || enemy->Dying) continue;
    if (std::fabs(enemy->X - hero.X) >= StompReach) continue;
    if (!BoxesIntersect(lowered, enemy->Box())) continue;
    enemy->Stomp();
    game.SetScore(game.GetScore() + 50);
    return;
  }
}
