#pragma once
// The music module player: loads XM modules and plays one at a time, and tells
// which order (position in the pattern sequence) is playing.
#include <cstdint>
#include <string>

class ModulePlayer {
 public:
  virtual ~ModulePlayer() = default;
  // A handle, or 0 when the file is missing or not a module.
  virtual int32_t SongLoadFromFile(const std::string& path) = 0;
  virtual void SongPlay(int32_t song) = 0;
  virtual void SongFree(int32_t song) = 0;
  virtual int32_t SongGetOrder(int32_t song) = 0;
};
