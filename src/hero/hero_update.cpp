// THero::Update: one frame of the hero, its steps in a fixed order, each
// seeing what the ones before it did.
#include "hero/hero.h"
#include "hero/hero_steps.h"

void THero::Update() {
  // A hand-over holds the hero still: no keys, no moving, no touching.
  if (Delivering) {
    HandOver(*this);
    return;
  }
  PruneCarried(*this);
  PickUpFreak(*this);
  CollectBonus();
  if (!Rising && !Falling) TouchDemutator(*this);
  MoveFollowers(*this);
  AnimateStanding(*this);
  ReadMovementKeys(*this);
  if (!Rising && !Falling) TestSupport(*this);
  if (Walking) Walk(*this);
  if (Rising) Rise(*this);
  if (Falling) Fall(*this);
}
