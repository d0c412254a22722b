// wdata\config.ini: the parser takes any text; a configuration it accepts
// sets up the promotion screen, which then runs with the pointer moving and
// clicking where the input's tail says.
#include <algorithm>
#include <string>
#include <vector>

#include "harness/fuzz_check.h"
#include "harness/fuzz_game.h"
#include "harness/input_chunks.h"
#include "harness/scratch_folder.h"
#include "promo/promo_config.h"
#include "promo/share_screen.h"
#include "targets/fuzz_targets.h"

namespace {
// Names starting "missing" do not exist; the rest do.
bool Exists(const std::string& path) { return path.rfind("missing", 0) != 0; }
constexpr int kFrames = 40;

// Makes the files a configuration names, as empty files inside the folder;
// false when a name would lead outside it or cannot be made.
bool MakeNamedFiles(const TScratchFolder& folder, const TPromoConfig& config) {
  std::vector<std::string> names = {config.Background};
  for (const TPromoButtonConfig& b : config.Buttons) {
    names.insert(names.end(), {b.NormalPicture, b.HoverPicture, b.DisabledPicture});
    if (b.Target != "exit") names.push_back(b.Target);
  }
  const TProgramFolder program(folder.Path());
  for (const std::string& name : names) {
    const std::filesystem::path file = program.Resolve(name);
    const std::filesystem::path inside = file.lexically_relative(folder.Path());
    if (name.find('\0') != std::string::npos || inside.empty() || *inside.begin() == ".." ||
        inside.lexically_normal() != inside)
      return false;
    if (program.Exists(name)) continue;
    folder.Write(inside.string(), nullptr, 0);
    if (!program.Exists(name)) return false;
  }
  return true;
}
}  // namespace

void FuzzPromoConfig(const uint8_t* data, size_t size) {
  TInputChunks input(data, size);
  const auto text = input.File();
  if (!text) return;
  const std::string_view config(reinterpret_cast<const char*>(text->data()), text->size());
  const auto parsed = ParsePromoConfig(config, Exists);
  if (!parsed) return;
  FUZZ_CHECK(!parsed->Buttons.empty());
  FUZZ_CHECK(parsed->Buttons.back().Target == "exit");
  FUZZ_CHECK(Exists(parsed->Background));

  // The accepted file on the promotion screen.
  static const TScratchFolder folder;
  folder.Clear();
  if (!MakeNamedFiles(folder, *parsed)) return;
  folder.Write("wdata/config.ini", text->data(), text->size());
  TFuzzGame game(folder.Path());
  game.Start();
  game.Form.OpenPromotionScreen();
  FUZZ_CHECK(game.Form.ShareScreen != nullptr);
  const uint8_t* moves = input.Rest();
  for (int frame = 0; frame < kFrames && !game.Form.Closed(); ++frame) {
    if (static_cast<size_t>(2 * frame + 1) < input.RestSize()) {
      game.Eng.MoveCursorScreen(moves[2 * frame] * 4 - 100, moves[2 * frame + 1] * 3 - 100);
      game.Eng.MovePointer(moves[2 * frame] / 255.0f, moves[2 * frame + 1] / 255.0f);
      if (moves[2 * frame] & 1) game.Eng.Click();
    }
    game.RunFrames(1);
  }
}
