#pragma once
// TPlatform: one ledge of the level, a row of square blocks with a collision
// box that the hero stands on and enemies and stations live on. About one in
// ten swings slowly left and right.
#include <cstdint>
#include <vector>

#include "engine/binary_record.h"
#include "hero/collision.h"

class TGame;

class TPlatform {
 public:
  explicit TPlatform(TGame& game) : Game(game) {}
  virtual ~TPlatform();  // frees the block sprites
  TPlatform(const TPlatform&) = delete;
  TPlatform& operator=(const TPlatform&) = delete;

  // Creates the block sprites wearing BlockTextures[blockTexture] (1..4). The
  // count is `givenCount` when `useGivenCount` is set, else 3 to 5 at random;
  // the random draw is made either way so level sequences stay reproducible.
  void Init(uint8_t blockTexture, bool useGivenCount, uint8_t givenCount);
  // One frame: a swing step when Moving, then the blocks follow X and Y.
  void Update();
  // The blocks follow X and Y, without a step.
  void PlaceBlocks();

  TCollisionBox Box() const;
  extended Top() const { return Y + HalfHeight; }
  int32_t BlockCount() const { return static_cast<int32_t>(Blocks.size()); }

  TGame& Game;
  extended X = 0;
  extended Y = 0;
  extended HalfHeight = 0;
  extended HalfWidth = 0;
  std::vector<int32_t> Blocks;  // sprites, left to right
  bool Moving = false;
  bool MovingRight = false;
  int32_t SwingRange = 0;
  int32_t SwingCounter = 0;
};

// The platform at `index` of the game's list, or nullptr when the index lies
// outside it (only a damaged saved game makes one): whoever lives on it then
// stands still.
TPlatform* PlatformAt(const TGame& game, int32_t index);
