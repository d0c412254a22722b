// The three small files read at start-up: whatever they hold, the game comes
// up in a known state, uses what a whole file says when the game could have
// written it, replaces a short, damaged or missing one by the defaults, and
// uses a whole restart record once.
#include <algorithm>

#include "harness/fuzz_check.h"
#include "harness/fuzz_game.h"
#include "harness/input_chunks.h"
#include "harness/scratch_folder.h"
#include "shell/records.h"
#include "targets/fuzz_targets.h"

void FuzzSavedFiles(const uint8_t* data, size_t size) {
  static const TScratchFolder folder;
  folder.Clear();
  TInputChunks input(data, size);
  const auto settings = input.File();
  const auto records = input.File();
  const auto restart = input.File();
  if (settings) folder.Write("data/settings.dat", settings->data(), settings->size());
  if (records) folder.Write("data/records.dat", records->data(), records->size());
  if (restart) folder.Write("data/boss.dat", restart->data(), restart->size());

  TFuzzGame game(folder.Path());
  game.Start();
  game.RunFrames(3);

  TMainForm& form = game.Form;
  FUZZ_CHECK(GameStates::IsKnownState(form.GameState));
  // A whole restart record is used once; a short one counts as missing.
  if (restart && restart->size() >= TRestartRecord::Size) FUZZ_CHECK(!form.Folder.Exists("data\\boss.dat"));
  // Whatever was read, what the game holds and wrote passes its own reader.
  FUZZ_CHECK(form.Settings.Valid() && form.Records.Valid());
  FUZZ_CHECK(ReadSettings(form.Folder).has_value() && ReadRecords(form.Folder).has_value());
  if (settings && settings->size() >= TSettings::Size && TSettings::Decode(settings->data()).Valid()) {
    // Bytes 1..18 as read (the reserved byte is written as 0); a settings
    // write since (a restart's mode switch) only flips the mode byte.
    const std::vector<uint8_t> now = form.Settings.Encode();
    FUZZ_CHECK(std::equal(now.begin() + 1, now.begin() + 19, settings->begin() + 1));
  } else {
    // The defaults, but for that same mode byte.
    const std::vector<uint8_t> now = form.Settings.Encode(), defaults = TSettings{}.Encode();
    FUZZ_CHECK(std::equal(now.begin() + 1, now.end(), defaults.begin() + 1));
  }
  if (records && records->size() >= TRecordTable::Size && TRecordTable::Decode(records->data()).Valid()) {
    const std::vector<uint8_t> now = form.Records.Encode();
    FUZZ_CHECK(std::equal(now.begin(), now.end(), records->begin()));
  } else {
    FUZZ_CHECK(form.Records == TRecordTable::Defaults());
  }
}
