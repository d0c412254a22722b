#pragma once
// THero: the player's character — its data, set-up, poses and the frame
// switching between them, the platform probe and the sideways scroll of the
// field. Its per-frame update lives in the hero_update / hero_movement /
// hero_interactions sources; the bonus collection step in
// hero_bonus_collection.cpp.
#include <cstdint>
#include <vector>

#include "engine/binary_record.h"
#include "engine/engine.h"
#include "hero/collision.h"

class TGame;
class TFreak;

class THero {
 public:
  explicit THero(TGame& game) : Game(game) {}
  THero(const THero&) = delete;
  THero& operator=(const THero&) = delete;

  void Init();
  void Update();
  void PlaceSprite();
  void ShowIdle();
  void SetAirPose(uint8_t dir);
  void StartWalking(uint8_t dir);
  // Whether the hero's box moved by (dx, dy) touches any platform.
  bool HitsPlatform(extended dx, extended dy) const;
  // Collects the first lying bonus the hero touches and applies its effect.
  void CollectBonus();

  TCollisionBox Box() const { return BoxAround(X, Y, HalfWidth, HalfHeight); }
  // A change of picture: the texture being left, then the texture entered.
  void SwitchTexture(int32_t from, int32_t to);

  TGame& Game;
  int32_t Sprite = 0;
  int32_t IdleFrames[5] = {};       // [1..4]
  int32_t WalkFrames[2][5] = {};    // [direction][1..4]; frame 1 is also the airborne pose
  int32_t TrailParticles = 0;
  int32_t TrailEmitter = 0;
  Vec3f TrailGravity{};
  extended X = 0;
  extended Y = 0;
  extended HalfHeight = 0;
  extended HalfWidth = 0;
  uint8_t Direction = 0;  // 0 left, 1 right
  int32_t IdleFrame = 0;
  uint32_t IdleTime = 0;
  uint32_t WalkTime = 0;
  int32_t WalkFrame = 0;
  int32_t JumpCounter = 0;
  int32_t ScrollPos = 0;
  int32_t ScrollLimit = 0;
  bool Walking = false;
  bool Falling = false;
  bool Rising = false;
  bool Delivering = false;
  extended Reserved = 0;  // kept only by the saved game
  extended StandHeight = 0;
  std::vector<TFreak*> Carried;  // followers, first first; TGame owns them
  int32_t DemutatorKind = 0;
  int32_t DemutatorIndex = 0;
  int32_t StepSound = 0;
  int32_t JumpSound = 0;
  int32_t ShoutSound = 0;
  int32_t DieSound = 0;
};

// Scrolls the whole field one step sideways while the hero stays put:
// dir 1 (the hero advances right) moves everything 0.03 to the left.
void ScrollWorld(TGame& game, uint8_t dir);
