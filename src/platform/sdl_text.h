#pragma once
// The engine's text: .wid fonts and the prints of the frame being built. A
// print is laid out when issued and drawn at the end of that frame, on top
// of sprites and particles; iPrintsHide drops what the frame printed so far.
#include <SDL_render.h>

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/wid_font.h"
#include "platform/sdl_text_layout.h"
#include "platform/sdl_textures.h"

class SdlText {
 public:
  // Reads a .wid file's bytes; false when they are not a usable font.
  bool AddFont(int32_t handle, const std::vector<uint8_t>& bytes, const SdlTextures& textures);
  void Clear();

  void SetColor(float r, float g, float b, float a);
  void Print(std::string_view text, const Vec2f& at, const Vec2f& scale, float spacing, int32_t font,
             bool centred);
  void DropPrints() { glyphs_.clear(); }

  // Draws the frame's prints and forgets them.
  void DrawAndDrop(SDL_Renderer* renderer);

 private:
  struct Font {
    TWidFont Metrics;
    SdlPictureRef Atlas;
  };
  struct PrintedGlyph {
    const Font* From = nullptr;
    GlyphQuad Quad;
    SDL_Color Color{};
  };

  std::map<int32_t, Font> fonts_;
  std::vector<GlyphQuad> line_;  // scratch for one print
  std::vector<PrintedGlyph> glyphs_;
  SDL_Color color_{255, 255, 255, 255};
};
