#pragma once
// Colours of the game's palette and the few operations the drawing needs.
#include <cstdint>

struct Rgb {
  double R = 0, G = 0, B = 0;

  static constexpr Rgb Hex(uint32_t v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
  }
  // t = 0 gives this colour, t = 1 gives `other`.
  constexpr Rgb Mix(const Rgb& other, double t) const {
    return {R + (other.R - R) * t, G + (other.G - G) * t, B + (other.B - B) * t};
  }
  constexpr Rgb Lighter(double t) const { return Mix({1, 1, 1}, t); }
  constexpr Rgb Darker(double t) const { return Mix({0, 0, 0}, t); }
};

// The house palette: every family draws from it so the art stays one style.
namespace Palette {
inline constexpr Rgb Ink = Rgb::Hex(0x2A1E4A);  // outlines
inline constexpr Rgb White = Rgb::Hex(0xFFFFFF);
inline constexpr Rgb Suit = Rgb::Hex(0xF2F4FF);
inline constexpr Rgb Orange = Rgb::Hex(0xFF8A1F);
inline constexpr Rgb Yellow = Rgb::Hex(0xFFD43B);
inline constexpr Rgb Gold = Rgb::Hex(0xFFC21A);
inline constexpr Rgb Red = Rgb::Hex(0xF0383B);
inline constexpr Rgb Crimson = Rgb::Hex(0xC81D3A);
inline constexpr Rgb Pink = Rgb::Hex(0xFF7AB8);
inline constexpr Rgb Magenta = Rgb::Hex(0xD94CD8);
inline constexpr Rgb Blue = Rgb::Hex(0x3A8DFF);
inline constexpr Rgb Sky = Rgb::Hex(0x7FD4FF);
inline constexpr Rgb Cyan = Rgb::Hex(0x3FE3F0);
inline constexpr Rgb Teal = Rgb::Hex(0x1FB5A8);
inline constexpr Rgb Green = Rgb::Hex(0x57D13B);
inline constexpr Rgb Lime = Rgb::Hex(0xB6F03A);
inline constexpr Rgb Olive = Rgb::Hex(0x5E7F2A);
inline constexpr Rgb Tan = Rgb::Hex(0xF0B36A);
inline constexpr Rgb Steel = Rgb::Hex(0x9AA7C7);
inline constexpr Rgb Slate = Rgb::Hex(0x4A5578);
inline constexpr Rgb Night = Rgb::Hex(0x141033);
// The colour code of each creature kind, shared by the creature and its station.
inline constexpr Rgb HedgehogKind = Rgb::Hex(0xFF9A2E);
inline constexpr Rgb CaterpillarKind = Rgb::Hex(0x62D93A);
inline constexpr Rgb FishKind = Rgb::Hex(0x39A7FF);
inline constexpr Rgb SnailKind = Rgb::Hex(0xFF6FB5);
}  // namespace Palette
