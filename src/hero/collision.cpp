/*
 * Builds boxes from centres and half extents and tests overlap by asking whether either box holds
 * a corner of the other, with borders counting as inside.
 */
#include "hero/collision.h"

TCollisionBox BoxAround(extended x, extended y, extended halfWidth, extended halfHeight) {
  return TCollisionBox{static_cast<double>(y + halfHeight), static_cast<double>(x - halfWidth),
                       static_cast<double>(y - halfHeight), static_cast<double>(x + halfWidth)};
}

namespace {

bool Within(double v, double low, double high) { return low <= v && v <= high; }

// A corner of `inner` lies inside `outer` or on its border.
bool HoldsCornerOf(const TCollisionBox& outer, const TCollisionBox& inner) {
  const bool column = Within(inner.Left, outer.Left, outer.Right) || Within(inner.Right, outer.Left, outer.Right);
  // The vertical range runs Bottom..Top because y grows upwards: an inner Top of 2 lies within an
  // outer Bottom 0, Top 3.
  const bool row = Within(inner.Top, outer.Bottom, outer.Top) || Within(inner.Bottom, outer.Bottom, outer.Top);
  return column && row;
}

}  // namespace

bool BoxesIntersect(const TCollisionBox& a, const TCollisionBox& b) {
  return HoldsCornerOf(a, b) || HoldsCornerOf(b, a);
}
