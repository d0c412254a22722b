#pragma once
// The game's background music: one song at a time, track "1" for the menus
// and "2" for play, restarted from its beginning each time it runs through
// its orders and wraps back to the first.
#include <cstdint>
#include <string_view>

class ModulePlayer;
class TProgramFolder;

class TMusic {
 public:
  TMusic(ModulePlayer& player, const TProgramFolder& folder) : player_(player), folder_(folder) {}
  TMusic(const TMusic&) = delete;
  TMusic& operator=(const TMusic&) = delete;

  // Loads and starts "sound\<name>.xm" in place of the current song. With
  // the music flag off nothing changes, and a song already playing goes on.
  // A track that cannot be loaded leaves the game silent.
  void PlayMusic(std::string_view name, bool musicOn);
  // Frees whatever plays.
  void StopMusic();
  // Once a frame: when the song has come back to order 0 after moving on,
  // starts the track of the current mode again ("1" in the menus, else "2"),
  // provided the music flag is on.
  void SongEndCheck(bool musicOn, bool menuMode);

  int32_t CurrentSong() const { return currentSong_; }

 private:
  ModulePlayer& player_;
  const TProgramFolder& folder_;
  int32_t currentSong_ = 0;
  int32_t lastOrder_ = 0;  // the order seen in the previous frame
};
