#pragma once
// A module player with no sound: it remembers what was loaded and played and
// reports the order a test sets, so the song-end logic can be driven.
#include <map>
#include <string>
#include <vector>

#include "engine/module_player.h"

class HeadlessModulePlayer final : public ModulePlayer {
 public:
  int32_t SongLoadFromFile(const std::string& path) override {
    loads_.push_back(path);
    if (failLoads_) return 0;
    int32_t handle = ++lastHandle_;
    songs_[handle] = Song{path, false, 0};
    return handle;
  }
  void SongPlay(int32_t song) override {
    if (auto it = songs_.find(song); it != songs_.end()) it->second.Playing = true;
  }
  void SongFree(int32_t song) override { songs_.erase(song); }
  int32_t SongGetOrder(int32_t song) override {
    auto it = songs_.find(song);
    return it == songs_.end() ? 0 : it->second.Order;
  }

  // What a test drives and reads.
  void SetFailLoads(bool fail) { failLoads_ = fail; }
  void SetOrder(int32_t order) {
    for (auto& [handle, song] : songs_) song.Order = order;
  }
  const std::vector<std::string>& Loads() const { return loads_; }
  // The path of the one song loaded and playing, or "" when none.
  std::string Playing() const {
    for (const auto& [handle, song] : songs_)
      if (song.Playing) return song.Path;
    return "";
  }
  size_t LoadedSongs() const { return songs_.size(); }

 private:
  struct Song {
    std::string Path;
    bool Playing;
    int32_t Order;
  };
  int32_t lastHandle_ = 0;
  bool failLoads_ = false;
  std::map<int32_t, Song> songs_;
  std::vector<std::string> loads_;
};
