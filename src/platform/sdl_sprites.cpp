/*
 * Keeps the engine's sprites by handle and draws them through an SDL renderer. Create, Destroy,
 * Clear and SetPriority edit the map and mark the draw order stale. Draw re-sorts only then, into
 * pointers to the map's sprites, and passes each shown one to DrawOne. DrawOne sizes the sprite
 * from its scale, asks the textures for a picture decoded near that size, then tints, blends and
 * copies it. NoteUse and ShownTextures feed the textures' sizing and room-making between frames.
 */
#include "platform/sdl_sprites.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl_field.h"

namespace {

// Clamps before scaling to a byte: 0.5 gives lround(127.5) = 128, while 2 and -1 give 255 and 0.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

// One axis of a picture drawn scaled and partly off the picture: the whole
// texels that cover the visible part, and where they land. The software
// renderer would otherwise scale the whole picture into a temporary one of
// the target's size in every frame (a level's overlay, the menus' banner).
struct Visible {
  int First = 0, Count = 0;  // texels
  float At = 0, Length = 0;  // pixels
};
// Example: at -100, length 400, texels 200 and picture 800 give 2 pixels a texel and a visible
// span of 0..300, so First 50, Count 150, At 0, Length 300. The clamps keep Count at least 1, and
// At lands on a texel edge at or before the picture's edge.
Visible VisiblePart(float at, float length, int texels, int pictureLength, bool flipped) {
  const float perTexel = length / static_cast<float>(texels);
  const float from = std::max(at, 0.0f), to = std::min(at + length, static_cast<float>(pictureLength));
  int first = std::clamp(static_cast<int>(std::floor((from - at) / perTexel)), 0, texels - 1);
  int last = std::clamp(static_cast<int>(std::ceil((to - at) / perTexel)), first + 1, texels);
  Visible part{first, last - first, at + static_cast<float>(first) * perTexel,
               static_cast<float>(last - first) * perTexel};
  // Flipped, the texels are counted from the other end: at 700, length 400 and texels 100 show
  // texels 0..25, so First becomes 100 - 25 = 75.
  if (flipped) part.First = texels - last;  // the mirror image's texels
  return part;
}

}  // namespace

void SdlSprites::Create(int32_t handle) {
  SdlSprite sprite;
  // Order only grows, so a newer sprite sorts after older ones of equal priority; re-creating a
  // handle replaces the sprite and gives it a new order.
  sprite.Order = ++created_;
  sprites_[handle] = sprite;
  orderStale_ = true;
}

void SdlSprites::Destroy(int32_t handle) {
  // order_ points into sprites_, so an erase marks it stale, and the next Draw rebuilds it before
  // any pointer is used.
  if (sprites_.erase(handle) != 0) orderStale_ = true;
}

void SdlSprites::Clear() {
  sprites_.clear();
  order_.clear();
  orderStale_ = false;
}

SdlSprite* SdlSprites::Find(int32_t handle) {
  auto it = sprites_.find(handle);
  return it == sprites_.end() ? nullptr : &it->second;
}

void SdlSprites::SetPriority(int32_t handle, int32_t priority) {
  SdlSprite* sprite = Find(handle);
  if (sprite == nullptr || sprite->Priority == priority) return;
  sprite->Priority = priority;
  orderStale_ = true;
}

void SdlSprites::SortIfNeeded() {
  if (!orderStale_) return;
  order_.clear();
  for (const auto& [handle, sprite] : sprites_) order_.emplace_back(handle, &sprite);
  // Higher priority sorts first and is drawn first, at the back; ties go by creation order, so the
  // newer sprite is drawn later, on top.
  std::sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) {
    if (a.second->Priority != b.second->Priority) return a.second->Priority > b.second->Priority;
    return a.second->Order < b.second->Order;
  });
  orderStale_ = false;
}

void SdlSprites::Draw(SDL_Renderer* renderer, const SdlTextures& textures) {
  SortIfNeeded();
  for (const auto& [handle, sprite] : order_)
    if (sprite->Shown) DrawOne(renderer, textures, *sprite);
}

void SdlSprites::NoteUse(SdlTextures& textures, const SdlSprite& sprite) {
  if (sprite.Texture == 0) return;
  const float unit = sdl_field::SpriteUnits * sdl_field::PixelsPerUnit;
  // The noted size is the drawn size in pixels; a negative scale only mirrors the picture, hence
  // fabs.
  textures.NoteTarget(sprite.Texture, unit * std::fabs(sprite.Scale.x), unit * std::fabs(sprite.Scale.y));
  if (sprite.Shown) textures.NoteShown(sprite.Texture);
}

std::vector<int32_t> SdlSprites::ShownTextures() const {
  std::vector<int32_t> shown;
  for (const auto& [handle, sprite] : sprites_)
    if (sprite.Shown && sprite.Texture != 0) shown.push_back(sprite.Texture);
  return shown;
}

bool SdlSprites::DrawOne(SDL_Renderer* renderer, const SdlTextures& textures, const SdlSprite& sprite) {
  if (!(sprite.Color[3] > 0)) return false;
  const float width = sdl_field::SpriteUnits * std::fabs(sprite.Scale.x) * sdl_field::PixelsPerUnit;
  const float height = sdl_field::SpriteUnits * std::fabs(sprite.Scale.y) * sdl_field::PixelsPerUnit;
  const SDL_FRect target{sdl_field::PixelX(sprite.Location.x) - width / 2,
                         sdl_field::PixelY(sprite.Location.y) - height / 2, width, height};
  // Zero, negative or NaN sizes, and targets wholly off the picture, draw nothing and report
  // false.
  if (!(width > 0) || !(height > 0) || sdl_field::OffPicture(target.x, target.y, target.w, target.h))
    return false;
  const SdlPicture* picture = textures.Drawable(sprite.Texture, width, height);
  if (picture == nullptr) return false;

  SDL_Texture* texture = picture->Texture();
  const Uint8 alpha = Channel(sprite.Color[3]);
  SDL_SetTextureColorMod(texture, Channel(sprite.Color[0]), Channel(sprite.Color[1]),
                         Channel(sprite.Color[2]));
  SDL_SetTextureAlphaMod(texture, alpha);
  SDL_SetTextureBlendMode(texture,
                          picture->Opaque() && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  ChooseScaling(texture, width, height);
  const int flip =
      (sprite.Scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sprite.Scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_Rect source{0, 0, picture->Width(), picture->Height()};
  SDL_FRect shown = target;
  // Within 0.01 pixel of the decoded texture's size the copy counts as unscaled; cropping is done
  // only for scaled copies that hang over an edge.
  const bool scaled = std::fabs(width - static_cast<float>(source.w)) > 0.01f ||
                      std::fabs(height - static_cast<float>(source.h)) > 0.01f;
  const bool partly = target.x < 0 || target.y < 0 || target.x + target.w > sdl_field::PictureWidth ||
                      target.y + target.h > sdl_field::PictureHeight;
  if (scaled && partly) {
    const Visible across = VisiblePart(target.x, target.w, source.w, sdl_field::PictureWidth, sprite.Scale.x < 0);
    const Visible down = VisiblePart(target.y, target.h, source.h, sdl_field::PictureHeight, sprite.Scale.y < 0);
    source = {across.First, down.First, across.Count, down.Count};
    shown = {across.At, down.At, across.Length, down.Length};
  }
  if (flip == 0) return SDL_RenderCopyF(renderer, texture, &source, &shown) == 0;
  return SDL_RenderCopyExF(renderer, texture, &source, &shown, 0, nullptr,
                           static_cast<SDL_RendererFlip>(flip)) == 0;
}
