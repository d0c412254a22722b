#pragma once
// The print colours the menu screens share.
#include "engine/engine.h"

struct TPrintColor {
  float R, G, B, A;
};

namespace MenuColors {
inline constexpr TPrintColor Red{1.0f, 0.2f, 0.2f, 1.0f};     // plain text
inline constexpr TPrintColor Purple{0.65f, 0.2f, 0.6f, 1.0f};  // the focused item
inline constexpr TPrintColor PureRed{1.0f, 0.0f, 0.0f, 1.0f};  // the records and status texts
inline constexpr TPrintColor White{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace MenuColors

inline void SetPrintColor(Engine& eng, const TPrintColor& c) { eng.iPrintColorSet(c.R, c.G, c.B, c.A); }

inline const TPrintColor& FocusColor(bool focused) {
  return focused ? MenuColors::Purple : MenuColors::Red;
}
