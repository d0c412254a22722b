#include "platform/sdl_sound.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <cstdio>

namespace {

constexpr int Channels = 32;

bool OpenDevice() { return Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0; }

// ALSA reports every step of a failed open on stderr; the game says in one
// line what it means for the player.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

SdlSound::~SdlSound() { Close(); }

bool SdlSound::Open() {
  if (open_) return true;
  snd_lib_error_set_handler(QuietAlsa);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !OpenDevice()) {
    // No usable sound card (ALSA fails under Xvfb and on servers): run on the
    // dummy driver so timing and the music hook behave the same, silently.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!toldSilent_) std::fputs("kelvaro: no sound device; the game runs silently\n", stderr);
    toldSilent_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (!OpenDevice()) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
  }
  Mix_AllocateChannels(Channels);
  open_ = true;
  return true;
}

void SdlSound::Close() {
  DestroyAll();
  if (!open_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

bool SdlSound::Add(int32_t handle, const std::vector<uint8_t>& bytes) {
  Effect effect;
  if (open_) {
    if (bytes.empty() || bytes.size() > INT32_MAX) return false;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    effect.Chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (effect.Chunk == nullptr) return false;
  }
  effects_[handle] = effect;
  return true;
}

bool SdlSound::PlayingOn(const Effect& effect) const {
  return effect.Chunk != nullptr && effect.Channel >= 0 && Mix_Playing(effect.Channel) != 0 &&
         Mix_GetChunk(effect.Channel) == effect.Chunk;
}

void SdlSound::Play(int32_t handle) {
  auto it = effects_.find(handle);
  if (it != effects_.end() && !PlayingOn(it->second)) PlayNow(handle);
}

void SdlSound::PlayNow(int32_t handle) {
  auto it = effects_.find(handle);
  if (it == effects_.end() || it->second.Chunk == nullptr) return;
  Effect& effect = it->second;
  if (PlayingOn(effect)) {
    Mix_HaltChannel(effect.Channel);
    effect.Channel = Mix_PlayChannel(effect.Channel, effect.Chunk, 0);
    return;
  }
  effect.Channel = Mix_PlayChannel(-1, effect.Chunk, 0);
  if (effect.Channel < 0) {
    // Every channel busy: the effect that has played longest gives way.
    const int oldest = Mix_GroupOldest(-1);
    if (oldest < 0) return;
    Mix_HaltChannel(oldest);
    effect.Channel = Mix_PlayChannel(oldest, effect.Chunk, 0);
  }
}

bool SdlSound::Playing(int32_t handle) const {
  auto it = effects_.find(handle);
  return it != effects_.end() && PlayingOn(it->second);
}

void SdlSound::Destroy(int32_t handle) {
  auto it = effects_.find(handle);
  if (it == effects_.end()) return;
  if (it->second.Chunk != nullptr) Mix_FreeChunk(it->second.Chunk);  // halts its channels first
  effects_.erase(it);
}

void SdlSound::DestroyAll() {
  for (auto& [handle, effect] : effects_)
    if (effect.Chunk != nullptr) Mix_FreeChunk(effect.Chunk);
  effects_.clear();
}
