#pragma once
// A rectangle of the field that reacts to the pointer. Its edges belong to no
// box: a pointer exactly on a border between two items selects neither.
#include <cstdint>
#include <initializer_list>

struct TPointerBox {
  double Left, Right, Bottom, Top;

  bool Contains(double x, double y) const { return x > Left && x < Right && y > Bottom && y < Top; }
};

// The 1-based number of the box under the pointer, 0 for none. Boxes are tried
// in order and a later match wins.
inline uint8_t BoxAt(std::initializer_list<TPointerBox> boxes, double x, double y) {
  uint8_t found = 0, number = 0;
  for (const TPointerBox& box : boxes) {
    ++number;
    if (box.Contains(x, y)) found = number;
  }
  return found;
}
