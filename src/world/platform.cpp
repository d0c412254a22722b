/*
 * Builds a platform as a row of block sprites centred on X and Y. Each frame it may swing, and the
 * blocks then move after it. PlatformAt looks platforms up by index after a bounds check.
 */
#include "world/platform.h"

#include "engine/random.h"
#include "session/game.h"

namespace {
constexpr extended BlockPitch = 1.76L;  // 44 pixels at 25 pixels a unit
constexpr float BlockScale = 1.6f;
}  // namespace

TPlatform::~TPlatform() {
  for (int32_t block : Blocks) Game.Eng().iSpriteDestroy(block);
}

void TPlatform::Init(uint8_t blockTexture, bool useGivenCount, uint8_t givenCount) {
  const int32_t drawn = 3 + Game.Rng().Random(3);
  const int32_t count = useGivenCount ? givenCount : drawn;
  X = 0;
  Y = -4;
  HalfHeight = 0.75L;
  // HalfWidth is the block count in units: 4 blocks give a box 8 units wide, while their centres
  // span 3 × 1.76 = 5.28 units.
  HalfWidth = count;
  // A texture number outside 1..4 leaves every block with texture 0.
  const int32_t texture = (blockTexture >= 1 && blockTexture <= 4) ? Game.BlockTextures[blockTexture] : 0;
  Engine& eng = Game.Eng();
  Blocks.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const int32_t sprite = eng.iSpriteCreate("data\\sprite.x", Game.MainCamera());
    eng.iSpriteScaleSet(sprite, Vec2f{BlockScale, BlockScale});
    eng.iSpriteTextureSet(sprite, texture);
    eng.iSpritePrioritySet(sprite, 2);
    Blocks.push_back(sprite);
  }
  PlaceBlocks();
  Moving = false;
  MovingRight = true;
  SwingRange = 20;
  SwingCounter = 0;
}

void TPlatform::Update() {
  if (Moving) {
    SwingCounter += MovingRight ? 1 : -1;
    // The turn comes once the counter passes ±20. After the first half swing, each leg runs 42
    // frames of 0.06, which is 2.52 units.
    if (SwingCounter > SwingRange || -SwingCounter > SwingRange) MovingRight = !MovingRight;
    X += MovingRight ? 0.06L : -0.06L;
  }
  PlaceBlocks();
}

void TPlatform::PlaceBlocks() {
  // This is the first block's centre. For 3 blocks it is X − 2.64 + 0.88 = X − 1.76, followed by X
  // and X + 1.76.
  extended x = X - (static_cast<extended>(BlockCount()) / 2) * BlockPitch + BlockPitch / 2;
  for (int32_t block : Blocks) {
    Game.Eng().iSpriteLocationSet(block, Vec2f{static_cast<float>(x), static_cast<float>(Y)});
    x += BlockPitch;
  }
}

TCollisionBox TPlatform::Box() const { return BoxAround(X, Y, HalfWidth, HalfHeight); }

TPlatform* PlatformAt(const TGame& game, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= game.Platforms.size()) return nullptr;
  return game.Platforms[static_cast<size_t>(index)].get();
}
