#pragma once
// The music player on libopenmpt. Songs render on the audio thread through
// SDL_mixer's music hook, mixed under the sound effects; the game's thread
// loads, starts and frees them and reads the playing order, which the audio
// thread publishes after each buffer. A freed song is kept, read and ready,
// for the next load of the same file: a song that has run through starts
// again without reading and parsing it inside a frame. Without an open audio device every call
// still works and nothing is heard.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>

#include "engine/module_player.h"

namespace openmpt {
class module;
}

class OpenMptModulePlayer final : public ModulePlayer {
 public:
  OpenMptModulePlayer();
  ~OpenMptModulePlayer() override;
  OpenMptModulePlayer(const OpenMptModulePlayer&) = delete;
  OpenMptModulePlayer& operator=(const OpenMptModulePlayer&) = delete;

  int32_t SongLoadFromFile(const std::string& path) override;
  void SongPlay(int32_t song) override;
  void SongFree(int32_t song) override;
  int32_t SongGetOrder(int32_t song) override;

  // Fills `frames` frames of interleaved 16-bit stereo at `rate` with the
  // playing song, or with silence when none plays. The mixer's hook calls it
  // on the audio thread.
  void Render(int16_t* stereo, size_t frames, int32_t rate);

 private:
  static void Hook(void* self, uint8_t* stream, int bytes);
  // Installs the hook while a song plays on an open 16-bit stereo device;
  // checked again each time the order is read, so a device opened (or
  // reopened) after the song started still gets it.
  void KeepHooked();
  void Unhook();

  // The songs' log: libopenmpt reports into it, and it discards everything,
  // so a broken module leaves the game silent without a message.
  std::ostream quietLog_{nullptr};
  std::mutex lock_;  // guards songs_ and playing_ against the audio thread
  struct Song {
    std::string Path;
    std::unique_ptr<openmpt::module> Module;
  };
  std::map<int32_t, Song> songs_;
  // Freed songs by file, for the game's thread only.
  std::map<std::string, std::unique_ptr<openmpt::module>> kept_;
  int32_t playing_ = 0;
  std::atomic<int32_t> order_{0};
  // Touched by the game's thread only; the hook reads rate_ only while
  // installed, and it is set before installing.
  int32_t nextHandle_ = 1;
  bool hooked_ = false;
  int32_t rate_ = 0;
};
