/*
 * Parses the promotion screen's configuration text into a TPromoConfig. TLineReader hands out
 * lines in order, with a CR and leading spaces stripped. Numbers and Rect read integer lines of a
 * fixed length. A local path reader needs a non-empty line that the caller's exists callback
 * accepts. Each field means what its position says, and any failed read makes the whole result
 * nullopt.
 */
#include "promo/promo_config.h"

#include <algorithm>
#include <charconv>

namespace {
class TLineReader {
 public:
  explicit TLineReader(std::string_view text) : text_(text) {}

  // The next line without its leading spaces (and a Windows line end).
  std::optional<std::string_view> Next() {
    if (pos_ >= text_.size()) return std::nullopt;
    size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view line = text_.substr(pos_, end - pos_);
    // Skipping the newline means text ending in '\n' gives no extra empty line: for "a\n", pos_
    // becomes 2, the size, and the next call returns nullopt.
    pos_ = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    return line;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// Exactly `count` decimal integers separated by single spaces.
std::optional<std::vector<int32_t>> Numbers(std::optional<std::string_view> line, size_t count) {
  if (!line || line->empty()) return std::nullopt;
  std::vector<int32_t> values;
  std::string_view rest = *line;
  while (true) {
    // Splitting at every single space means a doubled or trailing space gives an empty field and
    // rejects the line. from_chars accepts a leading minus but no plus, and rejects values beyond
    // int32.
    size_t space = rest.find(' ');
    std::string_view field = rest.substr(0, space);
    int32_t value = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    values.push_back(value);
    if (space == std::string_view::npos) break;
    rest.remove_prefix(space + 1);
  }
  if (values.size() != count) return std::nullopt;
  return values;
}

std::optional<TPixelRect> Rect(std::optional<std::string_view> line) {
  auto v = Numbers(line, 4);
  if (!v) return std::nullopt;
  return TPixelRect{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
}
}  // namespace

std::optional<TPromoConfig> ParsePromoConfig(std::string_view text,
                                             const std::function<bool(const std::string&)>& exists) {
  TLineReader lines(text);
  auto path = [&]() -> std::optional<std::string> {
    auto line = lines.Next();
    if (!line || line->empty()) return std::nullopt;
    std::string p(*line);
    if (!exists(p)) return std::nullopt;
    return p;
  };

  // Order of lines: count, background, then per button its rectangles and three paths, then
  // counter position, start, colour, size flag and perhaps a size.
  auto count = Numbers(lines.Next(), 1);
  if (!count || (*count)[0] < 1) return std::nullopt;
  const int32_t buttons = (*count)[0];
  TPromoConfig config;
  auto background = path();
  if (!background) return std::nullopt;
  config.Background = *background;

  for (int32_t i = 0; i < buttons; ++i) {
    TPromoButtonConfig button;
    auto hover = Rect(lines.Next());
    auto normal = Rect(lines.Next());
    if (!hover || !normal) return std::nullopt;
    button.HoverRect = *hover;
    button.NormalRect = *normal;
    // Only the exit button has a third rectangle line, and its third path is its disabled picture.
    // For every other button the third path is the file it opens, so that file must exist as well.
    const bool exitButton = i == buttons - 1;
    if (exitButton) {
      auto disabled = Rect(lines.Next());
      if (!disabled) return std::nullopt;
      button.DisabledRect = *disabled;
    } else {
      button.DisabledRect = *normal;  // a file button's third picture is its normal one
    }
    auto normalPicture = path();
    auto hoverPicture = path();
    auto third = path();
    if (!normalPicture || !hoverPicture || !third) return std::nullopt;
    button.NormalPicture = *normalPicture;
    button.HoverPicture = *hoverPicture;
    if (exitButton) {
      button.Target = "exit";
      button.DisabledPicture = *third;
    } else {
      button.Target = *third;
      button.DisabledPicture = *normalPicture;
    }
    config.Buttons.push_back(std::move(button));
  }

  auto counter = Numbers(lines.Next(), 2);
  auto start = Numbers(lines.Next(), 1);
  auto color = Numbers(lines.Next(), 3);
  auto sizeFlag = lines.Next();
  if (!counter || !start || !color || !sizeFlag) return std::nullopt;
  config.CounterX = (*counter)[0];
  config.CounterY = (*counter)[1];
  config.CountdownStart = (*start)[0];
  // Out-of-range colour parts are clamped, not rejected: 300 becomes 255 and -5 becomes 0.
  for (int c = 0; c < 3; ++c) config.CounterColor[c] = static_cast<uint8_t>(std::clamp((*color)[c], 0, 255));
  // Only the exact text TRUE sets the flag; any other line, even an empty one, means no size line
  // follows. The flag line itself must still be present.
  config.SizeGiven = *sizeFlag == "TRUE";
  if (config.SizeGiven) {
    auto size = Numbers(lines.Next(), 1);
    if (!size) return std::nullopt;
    config.CounterSize = (*size)[0];
  } else {
    // The default is 0.4 of the exit button's normal height, truncated: a height of 50 gives 20.
    // back() is valid because at least one button was read.
    config.CounterSize = static_cast<int32_t>(0.4 * config.Buttons.back().NormalRect.Height);
  }
  return config;
}
