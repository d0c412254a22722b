/*
 * Gives a hand-over station a sprite and three picture textures at Init. Open and Close only raise
 * flags. Update then moves one picture per interval of over 100 ms, forward to 3 while Opening and
 * back to 1 while Closing, and clears each flag at its end. Update never moves the sprite;
 * PlaceSprite does that from X and Y.
 */
#include "world/demutator.h"

#include "session/game.h"

namespace {

// Twice the creatures' 32/15.
constexpr float DemutatorScale = 4.2666669f;  // 64/15
constexpr extended FrameStepMs = 100;

// Picture i gets key KeyBase + i - 1, so the hedgehog station uses 1000150..1000152.
constexpr TDemutatorKind HedgehogStation{1, 1000150};
constexpr TDemutatorKind CaterpillarStation{2, 1000250};
constexpr TDemutatorKind FishStation{3, 1000350};
constexpr TDemutatorKind SnailStation{4, 1000450};

}  // namespace

THedgehogDemutator::THedgehogDemutator(TGame& game)
    : TDemutator(game, HedgehogStation, game.HedgehogDemutatorImages) {}
TCaterpillarDemutator::TCaterpillarDemutator(TGame& game)
    : TDemutator(game, CaterpillarStation, game.CaterpillarDemutatorImages) {}
TFishDemutator::TFishDemutator(TGame& game) : TDemutator(game, FishStation, game.FishDemutatorImages) {}
TSnailDemutator::TSnailDemutator(TGame& game) : TDemutator(game, SnailStation, game.SnailDemutatorImages) {}

TDemutator::~TDemutator() {
  Engine& eng = Game.Eng();
  for (int32_t i = 1; i <= 3; ++i) eng.iTextureDestroy(Frames[i]);
  eng.iSpriteDestroy(Sprite);
}

void TDemutator::Init() {
  Engine& eng = Game.Eng();
  Sprite = eng.iSpriteCreate("data\\sprite.x", Game.MainCamera());
  eng.iSpriteScaleSet(Sprite, Vec2f{DemutatorScale, DemutatorScale});
  eng.iSpritePrioritySet(Sprite, 2);
  for (int32_t i = 1; i <= 3; ++i)
    Frames[i] = eng.iTextureCreateFromMemory(Images[i].Data.data(), Images[i].Size(), Traits.KeyBase + i - 1);
  Frame = 1;
  eng.iSpriteTextureSwap(Sprite, Frames[1]);
  // The touch box is 8/3 wide and high.
  HalfHeight = HalfWidth = 4.0L / 3;
}

void TDemutator::Open() { Opening = true; }
void TDemutator::Close() { Closing = true; }

void TDemutator::PlaceSprite() {
  Game.Eng().iSpriteLocationSet(Sprite, Vec2f{static_cast<float>(X), static_cast<float>(Y)});
}

void TDemutator::Update() {
  // When both flags are set, a forward step stamps FrameTick, so the backward branch waits at
  // least one more interval.
  if (Opening && Frame < 3) {
    const extended now = Game.Eng().TickCount();
    if (now - FrameTick > FrameStepMs) {
      Step(Frame + 1, now);
      if (Frame == 3) Opening = false;
    }
  }
  if (Closing && Frame > 1) {
    const extended now = Game.Eng().TickCount();
    if (now - FrameTick > FrameStepMs) {
      Step(Frame - 1, now);
      if (Frame == 1) Closing = false;
    }
  }
}

// Reads the outgoing texture before Frame changes, then restarts the interval.
void TDemutator::Step(int32_t to, extended now) {
  const int32_t from = Frames[Frame];
  Frame = to;
  Game.Eng().iSpriteTextureSwap(Sprite, from);
  Game.Eng().iSpriteTextureSwap(Sprite, Frames[to]);
  FrameTick = now;
}
