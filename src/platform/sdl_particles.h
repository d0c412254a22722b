#pragma once
// The engine's particle systems and emitters (meaning of their settings in
// sdl_particle_system.h), stepped once a frame and drawn over the sprites, one
// batch of quads per shown system. Render mode 1 adds light, any other mode
// blends. The vertex buffers grow only when a larger system is made.
#include <SDL_render.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/random.h"
#include "platform/sdl_particle_system.h"
#include "platform/sdl_textures.h"

class SdlParticles {
 public:
  explicit SdlParticles(uint32_t seed) : random_(seed) {}

  void AddSystem(int32_t handle, int32_t capacity, SdlPictureRef picture);
  ParticleSystem* FindSystem(int32_t handle);
  void DestroySystem(int32_t handle) { systems_.erase(handle); }
  // False when the system does not exist.
  bool AddEmitter(int32_t handle, int32_t system);
  ParticleEmitter* FindEmitter(int32_t handle);
  void DestroyEmitter(int32_t handle) { emitters_.erase(handle); }
  void Emit(int32_t emitter, float count, float spread);
  void Clear();

  void Step(float seconds);
  void Draw(SDL_Renderer* renderer);

 private:
  struct System {
    ParticleSystem Simulation;
    SdlPictureRef Picture;
  };
  void DrawSystem(SDL_Renderer* renderer, const System& system);

  TRandom random_;  // looks only: never the game's generator
  std::map<int32_t, System> systems_;
  std::map<int32_t, ParticleEmitter> emitters_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};
