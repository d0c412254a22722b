/*
 * Keeps .wid fonts with their atlas pictures, and collects the glyphs printed during a frame, each
 * with the colour current when it was printed. Print lays a line out through LayOutLine into a
 * reused scratch vector and appends its quads. DrawAndDrop copies each glyph's atlas cell to its
 * place on the picture, then empties the list. Glyphs point at their font, so Clear drops them
 * before the fonts.
 */
#include "platform/sdl_text.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl_field.h"

namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace

bool SdlText::AddFont(int32_t handle, const std::vector<uint8_t>& bytes, const SdlTextures& textures) {
  auto metrics = TWidFont::Decode(bytes);
  if (!metrics) return false;
  SdlPictureRef atlas = SdlTextures::Wrap(std::move(metrics->AtlasPng));
  // Ready with no noted target decodes the atlas at full size, so glyph cells given in atlas
  // pixels match the texture.
  if (!atlas || !atlas->Ready(textures.Renderer())) return false;
  DropGlyphsOutside(*metrics, atlas->Width(), atlas->Height());
  fonts_[handle] = Font{std::move(*metrics), std::move(atlas)};
  return true;
}

void SdlText::Clear() {
  glyphs_.clear();
  fonts_.clear();
  color_ = {255, 255, 255, 255};
}

void SdlText::SetColor(float r, float g, float b, float a) {
  color_ = {Channel(r), Channel(g), Channel(b), Channel(a)};
}

void SdlText::Print(std::string_view text, const Vec2f& at, const Vec2f& scale, float spacing, int32_t font,
                    bool centred) {
  auto it = fonts_.find(font);
  if (it == fonts_.end()) return;
  line_.clear();
  LayOutLine(it->second.Metrics, text, at, scale, spacing, centred, line_);
  for (const GlyphQuad& quad : line_) glyphs_.push_back(PrintedGlyph{&it->second, quad, color_});
}

void SdlText::DrawAndDrop(SDL_Renderer* renderer) {
  for (const PrintedGlyph& glyph : glyphs_) {
    const GlyphQuad& q = glyph.Quad;
    // Atlas cells are whole pixels, so the float source values are truncated.
    const SDL_Rect source{static_cast<int>(q.SourceX), static_cast<int>(q.SourceY),
                          static_cast<int>(q.SourceWidth), static_cast<int>(q.SourceHeight)};
    const SDL_FRect target{sdl_field::PixelX(q.Left), sdl_field::PixelY(q.Top),
                           q.Width * sdl_field::PixelsPerUnit, q.Height * sdl_field::PixelsPerUnit};
    if (sdl_field::OffPicture(target.x, target.y, target.w, target.h)) continue;
    SDL_Texture* atlas = glyph.From->Atlas->Texture();
    SDL_SetTextureColorMod(atlas, glyph.Color.r, glyph.Color.g, glyph.Color.b);
    SDL_SetTextureAlphaMod(atlas, glyph.Color.a);
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    ChooseScaling(atlas, target.w, target.h);
    SDL_RenderCopyF(renderer, atlas, &source, &target);
  }
  glyphs_.clear();
}
