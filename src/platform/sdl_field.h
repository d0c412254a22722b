#pragma once
// Where field units land on the 800 x 600 picture: x -16..16 left to right,
// y -12..12 bottom to top, 25 pixels a unit. Particle space is the field
// scaled by 5.5/16.
namespace sdl_field {

inline constexpr int PictureWidth = 800;
inline constexpr int PictureHeight = 600;
inline constexpr float PixelsPerUnit = 25.0f;
inline constexpr float SpriteUnits = 1.6f;  // a sprite's side at scale 1
inline constexpr float ParticleScale = 5.5f / 16.0f;

constexpr float PixelX(float fieldX) { return (fieldX + 16.0f) * PixelsPerUnit; }
constexpr float PixelY(float fieldY) { return (12.0f - fieldY) * PixelsPerUnit; }

// True when the pixel rectangle misses the picture entirely, or is no
// rectangle at all (not-a-number, absurdly large): nothing to draw.
constexpr bool OffPicture(float left, float top, float width, float height) {
  return !(left + width > 0 && top + height > 0 && left < PictureWidth && top < PictureHeight &&
           width < 1e6f && height < 1e6f);
}

}  // namespace sdl_field
