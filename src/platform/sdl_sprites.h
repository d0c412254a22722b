#pragma once
// The engine's sprites and their draw order: priority 2 (back) first, then 1,
// then 0 (front); equal priorities in creation order, later on top. Hidden
// sprites, sprites without a picture, fully transparent ones and those off
// the picture are skipped; opaque pictures at full alpha are drawn without
// blending.
#include <SDL_render.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"
#include "platform/sdl_textures.h"

struct SdlSprite {
  int32_t Texture = 0;
  Vec2f Location{};
  Vec2f Scale{1, 1};
  float Color[4] = {1, 1, 1, 1};
  int32_t Priority = 0;
  bool Shown = false;
  uint64_t Order = 0;  // creation order
};

class SdlSprites {
 public:
  void Create(int32_t handle);
  void Destroy(int32_t handle);
  void Clear();
  SdlSprite* Find(int32_t handle);
  void SetPriority(int32_t handle, int32_t priority);

  // Draws every visible sprite in order.
  void Draw(SDL_Renderer* renderer, const SdlTextures& textures);
  // Tells the textures how large the sprite shows its picture, and whether
  // it shows it.
  static void NoteUse(SdlTextures& textures, const SdlSprite& sprite);
  // The textures of the shown sprites.
  std::vector<int32_t> ShownTextures() const;
  // Draws one sprite whether shown or not (the loading picture).
  static bool DrawOne(SDL_Renderer* renderer, const SdlTextures& textures, const SdlSprite& sprite);

 private:
  void SortIfNeeded();

  std::unordered_map<int32_t, SdlSprite> sprites_;
  std::vector<std::pair<int32_t, const SdlSprite*>> order_;  // back to front
  bool orderStale_ = false;
  uint64_t created_ = 0;
};
