/*
 * Turns each monster's drawing into the frame lists the game loads. DrawEnemy dispatches by kind
 * to that monster's own drawing. EnemyPicture renders one frame onto a fresh canvas and encodes it
 * as PNG. EnemyPack follows the kind's PackLayout to collect walk, eat and die frames in that
 * order. Left-facing walk frames come from mirroring the same drawing.
 */
#include "enemies.h"

#include "canvas.h"
#include "enemy_drawings.h"

void DrawEnemy(cairo_t* cr, EnemyKind kind, EnemyAction action, int frame) {
  switch (kind) {
    case EnemyKind::Chomper: DrawChomper(cr, action, frame); break;
    case EnemyKind::Bouncer: DrawBouncer(cr, action, frame); break;
    case EnemyKind::Beetle: DrawBeetle(cr, action, frame); break;
    case EnemyKind::Croc: DrawCroc(cr, action, frame); break;
  }
}

namespace {
// How many pictures of each action a pack holds, and whether walking comes
// in a left and a right row.
struct PackLayout {
  int Walk, Eat, Die;
  bool TwoRows;
};

PackLayout LayoutOf(EnemyKind kind) {
  switch (kind) {
    case EnemyKind::Chomper: return {7, 3, 3, true};   // 20 pictures
    case EnemyKind::Bouncer: return {6, 5, 4, false};  // 15
    case EnemyKind::Beetle:
    case EnemyKind::Croc: return {4, 3, 3, true};  // 14
  }
  // Reached only if `kind` holds a value outside the four enumerators; the all-zero layout then
  // yields an empty pack.
  return {0, 0, 0, false};
}

Bytes EnemyPicture(EnemyKind kind, EnemyAction action, int frame, bool facingLeft) {
  const bool wide = kind == EnemyKind::Croc;
  // The croc's 200 x 100 design space needs a canvas twice as wide as the 100 x 100 space of the
  // others.
  Canvas canvas(wide ? 340 : 170, 170, wide ? 200 : 100, 100);
  if (facingLeft) {
    // Translating by the design width and then scaling x by -1 maps x to width - x, so a point at
    // x 30 in a 100-wide frame lands at 70 and the mirrored picture stays inside the frame.
    cairo_translate(canvas.Cr(), wide ? 200 : 100, 0);
    cairo_scale(canvas.Cr(), -1, 1);
  }
  DrawEnemy(canvas.Cr(), kind, action, frame);
  return canvas.EncodePng();
}
}  // namespace

// Chomper trace: two walk rows of 7 give 14, then 3 eat and 3 die frames, 20 in all; the bouncer
// has one row of 6, then 5 and 4, 15 in all.
std::vector<Bytes> EnemyPack(EnemyKind kind) {
  const PackLayout layout = LayoutOf(kind);
  std::vector<Bytes> images;
  // The left-facing row comes first.
  for (bool left : layout.TwoRows ? std::vector<bool>{true, false} : std::vector<bool>{false})
    for (int f = 0; f < layout.Walk; ++f) images.push_back(EnemyPicture(kind, EnemyAction::Walk, f, left));
  // Eat and die frames are drawn in one direction only.
  for (int f = 0; f < layout.Eat; ++f) images.push_back(EnemyPicture(kind, EnemyAction::Eat, f, false));
  for (int f = 0; f < layout.Die; ++f) images.push_back(EnemyPicture(kind, EnemyAction::Die, f, false));
  return images;
}
