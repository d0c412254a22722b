/*
 * Plays one tracker song at a time through the module player, loading "sound\<name>.xm" from the
 * program folder. SongEndCheck restarts the mode's track when the song wraps to order 0;
 * lastOrder_ carries the previous frame's order, and PlayMusic resets it so a new song must
 * advance first.
 */
#include "shell/music.h"

#include <string>

#include "engine/module_player.h"
#include "engine/program_folder.h"

void TMusic::PlayMusic(std::string_view name, bool musicOn) {
  if (!musicOn) return;
  lastOrder_ = 0;
  if (currentSong_ != 0) player_.SongFree(currentSong_);
  const std::string gameName = "sound\\" + std::string(name) + ".xm";
  currentSong_ = player_.SongLoadFromFile(folder_.Resolve(gameName).string());
  if (currentSong_ != 0) player_.SongPlay(currentSong_);
}

void TMusic::StopMusic() {
  if (currentSong_ != 0) player_.SongFree(currentSong_);
  currentSong_ = 0;
}

void TMusic::SongEndCheck(bool musicOn, bool menuMode) {
  if (currentSong_ == 0) return;
  const int32_t order = player_.SongGetOrder(currentSong_);
  // Order 0 with lastOrder_ 0 means the song has not yet left its start.
  if (order != 0 || lastOrder_ == 0) {
    lastOrder_ = player_.SongGetOrder(currentSong_);
    return;
  }
  // Back at order 0 after having moved on: the song has run through.
  if (musicOn) PlayMusic(menuMode ? "1" : "2", musicOn);
}
