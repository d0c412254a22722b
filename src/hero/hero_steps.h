#pragma once
// The steps of the hero's per-frame update, as free functions on the hero:
// THero::Update (hero_update.cpp) calls them in their fixed order. Movement
// lives in hero_movement.cpp, the creatures, stations and enemies in
// hero_interactions.cpp.
#include <cstdint>

#include "engine/binary_record.h"
#include "hero/collision.h"

class THero;

// The hero's box lowered by a fall step: where it will be if nothing stops it.
TCollisionBox LoweredBox(const THero& hero, extended dy);

// --- Movement ---

// Vertical step of a frame of rising or falling for a jump phase: fast near
// the ground, slowing towards the top, 0 in the hover at 91 and above.
extended JumpSpeed(int32_t jumpCounter);

// One step of 0.03 to the right or left; in the middle of the screen the
// field scrolls instead of the hero moving.
void StepRight(THero& hero);
void StepLeft(THero& hero);

void AnimateStanding(THero& hero);
void ReadMovementKeys(THero& hero);
// On the ground: starts a fall when nothing carries the hero, and rides a
// swinging platform along.
void TestSupport(THero& hero);
void Walk(THero& hero);
void Rise(THero& hero);
void Fall(THero& hero);

// --- Creatures, stations and enemies ---

// Takes creatures that were demutated, eaten or lost out of Carried.
void PruneCarried(THero& hero);
void PickUpFreak(THero& hero);
// Starts a hand-over when the hero stands at a station and carries a creature
// of its kind.
void TouchDemutator(THero& hero);
void MoveFollowers(THero& hero);
// The whole of the update while Delivering is set.
void HandOver(THero& hero);
// Kills the first live enemy under the hero's box lowered by the fall step dy.
void StompEnemy(THero& hero, extended dy);

// The unsigned angle, in [0, pi/2], of the way (dx, dy) from the horizontal:
// pi/2 for a straight vertical way. False when the way has no length at all,
// so the one moving along it stays put for that frame.
bool ApproachAngle(extended dx, extended dy, extended& angle);
