#pragma once
// Sound effects through SDL_mixer on a 44.1 kHz 16-bit stereo device (the
// music player hooks its output on that exact format). With no device, every
// call still works, silently.
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <vector>

class SdlSound {
 public:
  ~SdlSound();

  // Opens the device (falling back to SDL's dummy driver); true when open.
  bool Open();
  void Close();  // frees every effect and closes the device
  bool IsOpen() const { return open_; }

  // Loads WAV bytes. With no device the handle still exists and stays silent;
  // false only when the device is open and the bytes are not a sound.
  bool Add(int32_t handle, const std::vector<uint8_t>& bytes);
  void Play(int32_t handle);     // unless already playing
  void PlayNow(int32_t handle);  // from the beginning
  bool Playing(int32_t handle) const;
  void Destroy(int32_t handle);
  void DestroyAll();

 private:
  struct Effect {
    Mix_Chunk* Chunk = nullptr;
    int Channel = -1;  // where it last started
  };
  bool PlayingOn(const Effect& effect) const;

  bool open_ = false;
  bool toldSilent_ = false;  // the player hears of a missing device once
  std::map<int32_t, Effect> effects_;
};
