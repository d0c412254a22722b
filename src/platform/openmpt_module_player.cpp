#include "platform/openmpt_module_player.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <libopenmpt/libopenmpt.hpp>
#include <vector>

#include "platform/regular_file.h"

namespace {
// Far larger than any song the game ships; a bigger file is not read at all.
constexpr uint64_t kMaxModuleBytes = 32 << 20;

// The hook writes 16-bit stereo, so it is only installed on such a device.
bool OpenDeviceRate(int32_t& rate) {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return false;
  if (format != AUDIO_S16SYS || channels != 2 || frequency <= 0) return false;
  rate = frequency;
  return true;
}

std::vector<uint8_t> ReadSmallFile(const std::string& path) {
  const auto file = TRegularFile::Open(path);
  if (!file || file->Size() == 0 || file->Size() > kMaxModuleBytes) return {};
  auto bytes = file->ReadAt(0, static_cast<size_t>(file->Size()));
  return bytes ? std::move(*bytes) : std::vector<uint8_t>{};
}
}  // namespace

OpenMptModulePlayer::OpenMptModulePlayer() = default;

OpenMptModulePlayer::~OpenMptModulePlayer() { Unhook(); }

int32_t OpenMptModulePlayer::SongLoadFromFile(const std::string& path) {
  std::unique_ptr<openmpt::module> song;
  if (auto kept = kept_.find(path); kept != kept_.end()) {
    song = std::move(kept->second);
    kept_.erase(kept);
    try {
      song->set_position_order_row(0, 0);
    } catch (...) {
      song.reset();
    }
  }
  if (!song) {
    const std::vector<uint8_t> bytes = ReadSmallFile(path);
    if (bytes.empty()) return 0;
    try {
      song = std::make_unique<openmpt::module>(bytes, quietLog_);
      // Keep playing through the end; the game notices the wrap and restarts.
      song->set_repeat_count(-1);
    } catch (...) {
      return 0;
    }
  }
  const int32_t handle = nextHandle_++;
  std::lock_guard guard(lock_);
  songs_[handle] = Song{path, std::move(song)};
  return handle;
}

void OpenMptModulePlayer::SongPlay(int32_t song) {
  {
    std::lock_guard guard(lock_);
    auto it = songs_.find(song);
    if (it == songs_.end()) return;
    playing_ = song;
    order_.store(it->second.Module->get_current_order());
  }
  KeepHooked();
}

void OpenMptModulePlayer::SongFree(int32_t song) {
  bool wasPlaying = false;
  {
    std::lock_guard guard(lock_);
    wasPlaying = song != 0 && song == playing_;
  }
  // Take the hook away before the module goes, so the audio thread can never
  // touch a freed song.
  if (wasPlaying) Unhook();
  Song freed;
  {
    std::lock_guard guard(lock_);
    auto it = songs_.find(song);
    if (it == songs_.end()) return;
    freed = std::move(it->second);
    songs_.erase(it);
    if (playing_ == song) {
      playing_ = 0;
      order_.store(0);
    }
  }
  kept_[freed.Path] = std::move(freed.Module);
}

int32_t OpenMptModulePlayer::SongGetOrder(int32_t song) {
  KeepHooked();
  std::lock_guard guard(lock_);
  return song != 0 && song == playing_ ? order_.load() : 0;
}

void OpenMptModulePlayer::Render(int16_t* stereo, size_t frames, int32_t rate) {
  size_t written = 0;
  {
    std::lock_guard guard(lock_);
    auto it = songs_.find(playing_);
    if (it != songs_.end()) {
      try {
        written = it->second.Module->read_interleaved_stereo(rate, frames, stereo);
        order_.store(it->second.Module->get_current_order());
      } catch (...) {
        written = 0;  // a song that fails mid-play falls silent
      }
    }
  }
  std::fill(stereo + 2 * written, stereo + 2 * frames, int16_t{0});
}

void OpenMptModulePlayer::Hook(void* self, uint8_t* stream, int bytes) {
  auto* player = static_cast<OpenMptModulePlayer*>(self);
  const size_t frames = static_cast<size_t>(std::max(bytes, 0)) / (2 * sizeof(int16_t));
  player->Render(reinterpret_cast<int16_t*>(stream), frames, player->rate_);
}

void OpenMptModulePlayer::KeepHooked() {
  if (hooked_ && Mix_GetMusicHookData() == this) return;
  hooked_ = false;  // never installed, or the mixer was closed since
  {
    std::lock_guard guard(lock_);
    if (playing_ == 0) return;
  }
  // Outside the lock: installing the hook waits for the audio thread, which
  // may be inside Render waiting for the lock.
  if (OpenDeviceRate(rate_)) {
    Mix_HookMusic(&OpenMptModulePlayer::Hook, this);
    hooked_ = true;
  }
}

void OpenMptModulePlayer::Unhook() {
  if (!hooked_) return;
  Mix_HookMusic(nullptr, nullptr);  // returns once the audio thread has left the hook
  hooked_ = false;
}
