/*
 * Checks, after a frame and in a fixed order, the state byte, the lives of a running game, the
 * records file, the screens that need something behind them and the settings file's size. It
 * returns the first problem as a sentence, or an empty string when none is found. Checks that read
 * live game objects or timers apply only while engineRunning is true.
 */
#include "monkey/monkey_invariants.h"

#include "online/conn_thread.h"
#include "promo/share_screen.h"
#include "session/game.h"
#include "shell/main_form.h"

namespace GS = GameStates;

namespace {
// Reads records.dat from the program folder and decodes it only once its size matches
// TRecordTable::Size. Each name length must fit TShortText::Capacity. Equal neighbouring scores
// pass, but a higher score below a lower one fails. Last, the decoded table must equal the form's
// Records.
std::string RecordsProblem(TMainForm& form) {
  const auto bytes = form.Folder.ReadFile(SavedFileNames::Records);
  if (!bytes) return "records.dat is missing";
  if (bytes->size() != TRecordTable::Size)
    return "records.dat holds " + std::to_string(bytes->size()) + " bytes";
  const TRecordTable table = TRecordTable::Decode(bytes->data());
  for (size_t i = 0; i < TRecordTable::Count; ++i) {
    if (table.Entries[i].Name.Length > TShortText::Capacity)
      return "records.dat entry " + std::to_string(i + 1) + " has a name of length " +
             std::to_string(table.Entries[i].Name.Length);
    if (i > 0 && table.Entries[i].Score > table.Entries[i - 1].Score)
      return "records.dat entry " + std::to_string(i + 1) + " beats the entry above it";
  }
  if (!(table == form.Records)) return "records.dat differs from the records the game shows";
  return "";
}
}  // namespace

std::string BrokenInvariant(TMainForm& form, bool engineRunning) {
  if (!GS::IsKnownState(form.GameState)) return "unknown state " + std::to_string(form.GameState);
  // Lives are read only when the engine runs, a game object exists and the state is one of the
  // in-game states. Outside those states a leftover game is not judged.
  if (engineRunning && form.Game && GS::InGameStates(form.GameState)) {
    const int32_t lives = form.Game->GetLives();
    if (lives < 0 || lives > 3)
      return std::to_string(lives) + " lives in state " + std::to_string(form.GameState);
  }
  if (std::string problem = RecordsProblem(form); !problem.empty()) return problem;
  if (engineRunning && form.GameState == GS::ExitPromo && !form.ShareScreen)
    return "the promotion screen's state with no promotion screen: nothing answers the player";
  if (engineRunning && form.GameState == GS::Submitting && !form.ConnThrd)
    return "the waiting message with no submission behind it: nothing ends it";
  // A lost game can show the picture in two ways: the GameOver state, which needs Timer7, or a
  // stopped game still in the Playing state, which needs Timer6. The second is what LoseLastLife
  // in the menu driver sets up.
  if (engineRunning && ((form.GameState == GS::GameOver && !form.Timer7.Enabled()) ||
                        (form.GameState == GS::Playing && form.Game->Stopped && !form.Timer6.Enabled())))
    return "the game-over picture with no timer to lead on from it";
  // Checked last, so a records problem is reported ahead of a short settings file.
  const auto settings = form.Folder.ReadFile(SavedFileNames::Settings);
  if (!settings || settings->size() != TSettings::Size) return "settings.dat is not whole";
  return "";
}
