/*
 * Implements the SdlEngineTest helpers: SetUp forces SDL's offscreen driver before starting a
 * fresh engine in the scratch folder, Solid and SpriteOf build textures and shown sprites through
 * the engine's own calls, and Pixel and WindowId find the engine's window through SDL by window
 * id.
 */
#include "sdl_engine_fixture.h"

#include <SDL.h>

namespace {

// The engine's one window: the newest one SDL knows.
SDL_Window* EngineWindow() {
  // Scans ids downward from 256 and returns the first window found, so ids above 256 are never
  // seen.
  for (Uint32 id = 256; id > 0; --id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  return nullptr;
}

}  // namespace

void SdlEngineTest::SetUp() {
  // Asked for by name, the invisible driver is honoured.
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // The engine's program folder is the fixture's scratch folder.
  engine = std::make_unique<SdlEngine>(folder);
  ASSERT_TRUE(engine->Start({})) << engine->StartError();
}

int32_t SdlEngineTest::Solid(Rgba colour, int32_t key) {
  const auto png = SolidPng(8, 8, colour);
  return engine->iTextureCreateFromMemory(png.data(), static_cast<uint32_t>(png.size()), key);
}

int32_t SdlEngineTest::SpriteOf(int32_t texture, Vec2f at, Vec2f scale, int32_t priority) {
  // The model name is only given to iSpriteCreate; the sprite's look comes from the swapped
  // texture.
  const int32_t sprite = engine->iSpriteCreate("data\\sprite.x", 1);
  engine->iSpriteTextureSwap(sprite, texture);
  engine->iSpriteLocationSet(sprite, at);
  engine->iSpriteScaleSet(sprite, scale);
  engine->iSpritePrioritySet(sprite, priority);
  engine->iSpriteShow(sprite);
  return sprite;
}

Rgba SdlEngineTest::Pixel(int x, int y) const {
  SDL_Renderer* renderer = SDL_GetRenderer(EngineWindow());
  uint8_t rgba[4] = {};
  const SDL_Rect one{x, y, 1, 1};
  // A failed read records a test failure but still returns the zeroed pixel.
  if (renderer == nullptr || SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4) != 0)
    ADD_FAILURE() << "cannot read the picture: " << SDL_GetError();
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

Uint32 SdlEngineTest::WindowId() const { return SDL_GetWindowID(EngineWindow()); }
