#pragma once
// The promotion screen's configuration file (wdata\config.ini): a button
// count, a background picture, the buttons' rectangles, pictures and targets,
// and the countdown's place, start, colour and size.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TPixelRect {
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
};

struct TPromoButtonConfig {
  std::string Target;  // "exit" for the exit button, else the file it opens
  TPixelRect HoverRect, NormalRect, DisabledRect;
  std::string NormalPicture, HoverPicture, DisabledPicture;
};

struct TPromoConfig {
  std::string Background;
  std::vector<TPromoButtonConfig> Buttons;  // the last one is the exit button
  int32_t CounterX = 0, CounterY = 0;
  int32_t CountdownStart = 0;
  uint8_t CounterColor[3] = {0, 0, 0};
  bool SizeGiven = false;
  int32_t CounterSize = 0;
};

// Reads the file's text; nullopt when it is incomplete or damaged: a missing
// line, a number line that is not integers separated by single spaces, an
// empty path or one for which `exists` is false, or no button at all (a
// screen without an exit button would have no way out).
std::optional<TPromoConfig> ParsePromoConfig(std::string_view text,
                                             const std::function<bool(const std::string&)>& exists);
