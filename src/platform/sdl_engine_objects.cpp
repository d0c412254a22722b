// SdlEngine: the objects the game makes — cameras, textures, sprites,
// particles, fonts and prints, sound effects.
#include "platform/sdl_engine.h"

// Camera
int32_t SdlEngine::iCameraCreate(float, float, float, float) { return NextHandle(); }
void SdlEngine::iCameraFovSet(int32_t, float) {}
void SdlEngine::iCameraLocationSet(int32_t camera, const Vec3f& location) {
  // Handles count up from 1, because NextHandle pre-increments, so camera 0 is never one the
  // engine gave out and is ignored. Every other camera writes the same single location, and the
  // last call wins.
  if (camera != 0) cameraLocation_ = location;
}

// Textures
int32_t SdlEngine::iTextureCreate(std::string_view file) {
  // The resolved path is the cache key: two names that resolve to the same file share one picture,
  // and the file is read only the first time.
  const std::string path = folder_.Resolve(file).string();
  SdlPictureRef picture = textures_.CachedFile(path);
  if (!picture) {
    auto bytes = folder_.ReadFile(file);
    // A missing or unreadable file gives 0, the failure value that all the create calls share.
    if (!bytes) return 0;
    picture = textures_.LoadFile(path, std::move(*bytes));
  }
  if (!picture) return 0;
  // Each call gets a fresh handle, even when the picture came from the cache.
  const int32_t handle = NextHandle();
  textures_.Add(handle, std::move(picture), 0);
  return handle;
}

int32_t SdlEngine::iTextureCreateFromMemory(const void* data, uint32_t size, int32_t key) {
  if (data == nullptr || size == 0) return 0;
  // When the key already has a texture, its existing handle comes back unchanged: no new handle is
  // made, and the new bytes are neither copied nor decoded.
  if (int32_t shared = textures_.KeyedHandle(key)) return shared;
  const auto* bytes = static_cast<const uint8_t*>(data);
  // The bytes are copied, so the caller's buffer may go once this returns.
  SdlPictureRef picture = SdlTextures::Wrap(std::vector<uint8_t>(bytes, bytes + size));
  if (!picture) return 0;
  const int32_t handle = NextHandle();
  textures_.Add(handle, std::move(picture), key);
  return handle;
}

bool SdlEngine::TextureSize(int32_t texture, int& width, int& height) const {
  const SdlPicture* picture = textures_.Decoded(texture);
  // Decoded gives null while the picture waits for decoding. DecodePending, run in Present and
  // iSpriteRender, decodes such pictures, so a texture made this frame has no size until then.
  if (picture == nullptr) return false;
  width = picture->Width();
  height = picture->Height();
  return true;
}

void SdlEngine::iTextureDestroy(int32_t texture) { textures_.Release(texture); }
void SdlEngine::iTextureMipLevelsSet(int32_t) {}

// Sprites
int32_t SdlEngine::iSpriteCreate(std::string_view, int32_t) {
  const int32_t handle = NextHandle();
  sprites_.Create(handle);
  return handle;
}

void SdlEngine::iSpriteTextureSet(int32_t sprite, int32_t texture) {
  if (SdlSprite* s = sprites_.Find(sprite)) {
    s->Texture = texture;
    // NoteUse follows each change that decides which picture a sprite needs and at what size
    // (texture, scale, show); hiding and moving do not call it.
    SdlSprites::NoteUse(textures_, *s);
  }
}
void SdlEngine::iSpriteTextureSwap(int32_t sprite, int32_t texture) { iSpriteTextureSet(sprite, texture); }
// Reset leaves the sprite's current texture as it is.
void SdlEngine::iSpriteTextureReset(int32_t) {}
void SdlEngine::iSpriteLocationSet(int32_t sprite, const Vec2f& location) {
  if (SdlSprite* s = sprites_.Find(sprite)) s->Location = location;
}
Vec2f SdlEngine::iSpriteLocation(int32_t sprite) {
  const SdlSprite* s = sprites_.Find(sprite);
  // An unknown or destroyed sprite reads as the origin.
  return s != nullptr ? s->Location : Vec2f{};
}
void SdlEngine::iSpriteScaleSet(int32_t sprite, const Vec2f& scale) {
  if (SdlSprite* s = sprites_.Find(sprite)) {
    s->Scale = scale;
    SdlSprites::NoteUse(textures_, *s);
  }
}
void SdlEngine::iSpriteColorSet(int32_t sprite, float r, float g, float b, float a) {
  if (SdlSprite* s = sprites_.Find(sprite)) {
    s->Color[0] = r;
    s->Color[1] = g;
    s->Color[2] = b;
    // The four values are stored as given, with no clamping here.
    s->Color[3] = a;
  }
}
void SdlEngine::iSpritePrioritySet(int32_t sprite, int32_t priority) {
  sprites_.SetPriority(sprite, priority);
}
void SdlEngine::iSpriteShow(int32_t sprite) {
  if (SdlSprite* s = sprites_.Find(sprite)) {
    s->Shown = true;
    SdlSprites::NoteUse(textures_, *s);
  }
}
void SdlEngine::iSpriteHide(int32_t sprite) {
  if (SdlSprite* s = sprites_.Find(sprite)) s->Shown = false;
}
void SdlEngine::iSpriteDestroy(int32_t sprite) { sprites_.Destroy(sprite); }

// Particles
int32_t SdlEngine::iParticleCreate(std::string_view textureFile, int32_t count) {
  // Goes through the same path cache as iTextureCreate, but a missing or undecodable file still
  // yields a system, one that draws nothing.
  const std::string path = folder_.Resolve(textureFile).string();
  SdlPictureRef picture = textures_.CachedFile(path);
  if (!picture) {
    if (auto bytes = folder_.ReadFile(textureFile)) picture = textures_.LoadFile(path, std::move(*bytes));
  }
  // Decoded now, while the game is still loading, not in the first frame it shows.
  if (picture) picture->Ready(textures_.Renderer());
  const int32_t handle = NextHandle();
  particles_.AddSystem(handle, count, std::move(picture));  // without a picture it draws nothing
  return handle;
}

void SdlEngine::iParticleRenderModeSet(int32_t system, int32_t mode) {
  if (ParticleSystem* p = particles_.FindSystem(system)) p->RenderMode = mode;
}
void SdlEngine::iParticleLifeTimeSet(int32_t system, float seconds) {
  if (ParticleSystem* p = particles_.FindSystem(system)) p->LifeTime = seconds;
}
void SdlEngine::iParticleAirResistanceSet(int32_t system, float value) {
  if (ParticleSystem* p = particles_.FindSystem(system)) p->AirResistance = value;
}
void SdlEngine::iParticleGravitySet(int32_t system, const Vec3f& gravity) {
  if (ParticleSystem* p = particles_.FindSystem(system)) p->Gravity = gravity;
}
void SdlEngine::iParticleColorSet(int32_t system, const Vec3f& from, const Vec3f& to) {
  if (ParticleSystem* p = particles_.FindSystem(system)) {
    p->ColorFrom = from;
    p->ColorTo = to;
  }
}
void SdlEngine::iParticleShow(int32_t system) {
  if (ParticleSystem* p = particles_.FindSystem(system)) p->Shown = true;
}
void SdlEngine::iParticleDestroy(int32_t system) { particles_.DestroySystem(system); }

int32_t SdlEngine::iParticleEmitterCreate(int32_t system) {
  // An emitter needs a live system; otherwise 0 is returned and no handle number is used up.
  if (particles_.FindSystem(system) == nullptr) return 0;
  const int32_t handle = NextHandle();
  particles_.AddEmitter(handle, system);
  return handle;
}
void SdlEngine::iParticleEmitterLocationSet(int32_t emitter, const Vec3f& location) {
  if (ParticleEmitter* e = particles_.FindEmitter(emitter)) e->Location = location;
}
void SdlEngine::iParticleEmitterDirectionSet(int32_t emitter, const Vec3f& from, const Vec3f& to) {
  if (ParticleEmitter* e = particles_.FindEmitter(emitter)) {
    e->DirectionFrom = from;
    e->DirectionTo = to;
  }
}
void SdlEngine::iParticleEmitterSpeedSet(int32_t emitter, float from, float to) {
  if (ParticleEmitter* e = particles_.FindEmitter(emitter)) {
    e->SpeedFrom = from;
    e->SpeedTo = to;
  }
}
void SdlEngine::iParticleEmitterScaleSet(int32_t emitter, const Vec2f& from, const Vec2f& to) {
  if (ParticleEmitter* e = particles_.FindEmitter(emitter)) {
    e->ScaleFrom = from;
    e->ScaleTo = to;
  }
}
void SdlEngine::iParticleEmitterEmit(int32_t emitter, float count, float spread) {
  // The handle goes straight to particles_, which looks the emitter up itself.
  particles_.Emit(emitter, count, spread);
}
void SdlEngine::iParticleEmitterDestroy(int32_t emitter) { particles_.DestroyEmitter(emitter); }

// Text
int32_t SdlEngine::iFontCreate(std::string_view file, int32_t) {
  auto bytes = folder_.ReadFile(file);
  if (!bytes) return 0;
  // The handle is taken before AddFont, so a font that fails to load uses up a handle number and
  // the call still returns 0.
  const int32_t handle = NextHandle();
  return text_.AddFont(handle, *bytes, textures_) ? handle : 0;
}
void SdlEngine::iPrintColorSet(float r, float g, float b, float a) { text_.SetColor(r, g, b, a); }
void SdlEngine::iPrint(std::string_view text, const Vec2f& at, const Vec2f& scale, float spacing,
                       int32_t font) {
  text_.Print(text, at, scale, spacing, font, false);
}
void SdlEngine::iPrintCentered(std::string_view text, const Vec2f& at, const Vec2f& scale, float spacing,
                               int32_t font, int32_t) {
  // The mode argument is ignored; the centring flag is the only difference from iPrint.
  text_.Print(text, at, scale, spacing, font, true);
}
void SdlEngine::iPrintsHide() { text_.DropPrints(); }

// Sound
int32_t SdlEngine::iSoundCreate(std::string_view file, int32_t) {
  auto bytes = folder_.ReadFile(file);
  // A missing file gives 0 only when sound is open. Without a device, Add is still called with no
  // bytes, so the game may still get a handle while running silent.
  if (!bytes && sound_.IsOpen()) return 0;
  const int32_t handle = NextHandle();
  return sound_.Add(handle, bytes ? *bytes : std::vector<uint8_t>{}) ? handle : 0;
}
// The play flags are ignored; iSoundPlayNow differs only in calling sound_.PlayNow.
void SdlEngine::iSoundPlay(int32_t sound, int32_t) { sound_.Play(sound); }
void SdlEngine::iSoundPlayNow(int32_t sound, int32_t) { sound_.PlayNow(sound); }
bool SdlEngine::iSoundPlaying(int32_t sound) { return sound_.Playing(sound); }
void SdlEngine::iSoundDestroy(int32_t sound) { sound_.Destroy(sound); }
