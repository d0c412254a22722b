/*
 * Keeps the engine's particle systems and emitters in maps by handle, and draws each shown system
 * with one SDL_RenderGeometry call. AddSystem sizes shared vertex and index buffers for the
 * largest system made so far. DrawSystem fills them with one quad per visible live particle and
 * draws that filled prefix. Emitters refer to their system only by handle, so Emit does nothing
 * once either handle is gone.
 */
#include "platform/sdl_particles.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl_field.h"

namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace

void SdlParticles::AddSystem(int32_t handle, int32_t capacity, SdlPictureRef picture) {
  // If a system with this handle already exists, try_emplace keeps it unchanged, but the buffers
  // are still checked against its capacity.
  auto [it, added] = systems_.try_emplace(handle, System{ParticleSystem(capacity), std::move(picture)});
  const size_t quads = it->second.Simulation.Capacity();
  // The buffers only grow, at four vertices and six indices per quad. Indices already built are
  // kept, since they never change.
  if (vertices_.size() < quads * 4) {
    vertices_.resize(quads * 4);
    const size_t from = indices_.size() / 6;
    indices_.resize(quads * 6);
    for (size_t q = from; q < quads; ++q) {
      const int v = static_cast<int>(q * 4);
      // Each quad is two triangles that share corners v and v+2: (0,1,2) and (0,2,3).
      const int corners[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
      std::copy(std::begin(corners), std::end(corners), indices_.begin() + static_cast<ptrdiff_t>(q * 6));
    }
  }
}

ParticleSystem* SdlParticles::FindSystem(int32_t handle) {
  auto it = systems_.find(handle);
  return it == systems_.end() ? nullptr : &it->second.Simulation;
}

bool SdlParticles::AddEmitter(int32_t handle, int32_t system) {
  // An emitter for a missing system is refused. Destroying the system later leaves the emitter in
  // place, and its Emit then does nothing.
  if (FindSystem(system) == nullptr) return false;
  ParticleEmitter emitter;
  emitter.System = system;
  // An existing handle is overwritten, which loses its Carry and settings.
  emitters_[handle] = emitter;
  return true;
}

ParticleEmitter* SdlParticles::FindEmitter(int32_t handle) {
  auto it = emitters_.find(handle);
  return it == emitters_.end() ? nullptr : &it->second;
}

void SdlParticles::Emit(int32_t emitter, float count, float spread) {
  ParticleEmitter* e = FindEmitter(emitter);
  if (e == nullptr) return;
  if (ParticleSystem* system = FindSystem(e->System)) system->Emit(*e, count, spread, random_);
}

void SdlParticles::Clear() {
  systems_.clear();
  emitters_.clear();
}

void SdlParticles::Step(float seconds) {
  for (auto& [handle, system] : systems_) system.Simulation.Step(seconds);
}

void SdlParticles::Draw(SDL_Renderer* renderer) {
  for (const auto& [handle, system] : systems_)
    if (system.Simulation.Shown && system.Picture && system.Picture->Ready(renderer))
      DrawSystem(renderer, system);
}

void SdlParticles::DrawSystem(SDL_Renderer* renderer, const System& system) {
  // Dividing by 5.5/16 and multiplying by 25 gives about 72.7 pixels per particle unit, so size
  // 0.2 is about 14.5 pixels across.
  constexpr float unitsToPixels = sdl_field::PixelsPerUnit / sdl_field::ParticleScale;
  size_t quads = 0;
  system.Simulation.ForEachLive([&](const Particle& p, const float colour[3], float opacity, float size) {
    const float cx = sdl_field::PixelX(p.X / sdl_field::ParticleScale);
    const float cy = sdl_field::PixelY(p.Y / sdl_field::ParticleScale);
    const float half = size * unitsToPixels / 2;
    // Zero, negative or NaN sizes are skipped, as are quads wholly off the picture. quads counts
    // only written quads and stays within Capacity, so it fits the buffers.
    if (!(half > 0) || sdl_field::OffPicture(cx - half, cy - half, 2 * half, 2 * half)) return;
    const SDL_Color c{Channel(colour[0]), Channel(colour[1]), Channel(colour[2]), Channel(opacity)};
    SDL_Vertex* v = &vertices_[quads * 4];
    v[0] = {{cx - half, cy - half}, c, {0, 0}};
    v[1] = {{cx + half, cy - half}, c, {1, 0}};
    v[2] = {{cx + half, cy + half}, c, {1, 1}};
    v[3] = {{cx - half, cy + half}, c, {0, 1}};
    quads++;
  });
  if (quads == 0) return;
  SDL_Texture* texture = system.Picture->Texture();
  // Colour and opacity come from the vertices, so the texture's own modulation is reset to
  // neutral.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture,
                          system.Simulation.RenderMode == 1 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(quads * 4), indices_.data(),
                     static_cast<int>(quads * 6));
}
