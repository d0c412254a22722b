/*
 * Implements the Engine interface without a window: each call records its effect in maps keyed by
 * handle, and tests drive input, time and window events through extra methods and read the
 * recorded state back. Handles for every kind of object come from NextHandle. The frame cycle sets
 * the order: BeginFrame moves pending clicks into the frame's click state, the game reads input
 * and issues prints and sounds, and Present keeps the frame's prints, clears every sound's Playing
 * flag and lets go of keys and pad buttons tapped for one frame. Time moves only through
 * AdvanceClock.
 */
#include "engine/headless_engine.h"

#include <algorithm>

namespace {
template <class Map>
auto* Find(Map& map, int32_t handle) {
  // A pointer into the map or nullptr, so each setter below does nothing for a handle the map
  // lacks.
  auto it = map.find(handle);
  return it == map.end() ? nullptr : &it->second;
}
}  // namespace

// Camera
int32_t HeadlessEngine::iCameraCreate(float, float, float, float) { return NextHandle(); }
void HeadlessEngine::iCameraFovSet(int32_t, float) {}
void HeadlessEngine::iCameraLocationSet(int32_t camera, const Vec3f& location) {
  // Cameras are not stored, so any non-zero handle moves the one recorded camera location.
  if (camera != 0) cameraLocation_ = location;
}

// Textures
int32_t HeadlessEngine::iTextureCreate(std::string_view file) {
  int32_t handle = NextHandle();
  // A file texture starts with one reference and key 0, so it is never shared.
  textures_[handle] = Texture{std::string(file), 0, 0, 1};
  return handle;
}

int32_t HeadlessEngine::iTextureCreateFromMemory(const void* data, uint32_t size, int32_t key) {
  // Empty data gives handle 0 and records nothing.
  if (data == nullptr || size == 0) return 0;
  if (key != 0) {
    // A known key returns the same handle with one more reference: two calls with key 7 give one
    // handle whose References is 2.
    if (auto it = keyedTextures_.find(key); it != keyedTextures_.end()) {
      textures_[it->second].References++;
      return it->second;
    }
  }
  int32_t handle = NextHandle();
  textures_[handle] = Texture{"memory", key, size, 1};
  if (key != 0) keyedTextures_[key] = handle;
  return handle;
}

void HeadlessEngine::iTextureDestroy(int32_t texture) {
  auto* t = Find(textures_, texture);
  // Each destroy drops one reference; only the last one erases the texture and its key entry,
  // after which the same key makes a new texture.
  if (t == nullptr || --t->References > 0) return;
  if (t->Key != 0) keyedTextures_.erase(t->Key);
  textures_.erase(texture);
}

void HeadlessEngine::iTextureMipLevelsSet(int32_t) {}

// Sprites
int32_t HeadlessEngine::iSpriteCreate(std::string_view model, int32_t) {
  int32_t handle = NextHandle();
  Sprite s;
  s.Model = std::string(model);
  // Order rises with each creation, so equal priorities can be ranked the way the interface draws
  // them, later on top.
  s.Order = ++spriteOrder_;
  sprites_[handle] = s;
  return handle;
}

void HeadlessEngine::iSpriteTextureSet(int32_t sprite, int32_t texture) {
  if (auto* s = Find(sprites_, sprite)) s->Texture = texture;
}
void HeadlessEngine::iSpriteTextureSwap(int32_t sprite, int32_t texture) {
  // Swap is recorded the same way as Set.
  if (auto* s = Find(sprites_, sprite)) s->Texture = texture;
}
void HeadlessEngine::iSpriteTextureReset(int32_t) {}
void HeadlessEngine::iSpriteLocationSet(int32_t sprite, const Vec2f& location) {
  if (auto* s = Find(sprites_, sprite)) s->Location = location;
}
Vec2f HeadlessEngine::iSpriteLocation(int32_t sprite) {
  auto* s = Find(sprites_, sprite);
  return s ? s->Location : Vec2f{};
}
void HeadlessEngine::iSpriteScaleSet(int32_t sprite, const Vec2f& scale) {
  if (auto* s = Find(sprites_, sprite)) s->Scale = scale;
}
void HeadlessEngine::iSpriteColorSet(int32_t sprite, float r, float g, float b, float a) {
  if (auto* s = Find(sprites_, sprite)) {
    s->Color[0] = r;
    s->Color[1] = g;
    s->Color[2] = b;
    s->Color[3] = a;
  }
}
void HeadlessEngine::iSpritePrioritySet(int32_t sprite, int32_t priority) {
  if (auto* s = Find(sprites_, sprite)) s->Priority = priority;
}
void HeadlessEngine::iSpriteShow(int32_t sprite) {
  if (auto* s = Find(sprites_, sprite)) s->Shown = true;
}
void HeadlessEngine::iSpriteHide(int32_t sprite) {
  if (auto* s = Find(sprites_, sprite)) s->Shown = false;
}
void HeadlessEngine::iSpriteRender(int32_t sprite, int32_t) {
  // Only render calls on an existing sprite are counted.
  if (Find(sprites_, sprite)) renderCalls_++;
}
void HeadlessEngine::iSpriteDestroy(int32_t sprite) { sprites_.erase(sprite); }

// Particles
int32_t HeadlessEngine::iParticleCreate(std::string_view textureFile, int32_t count) {
  int32_t handle = NextHandle();
  ParticleSystem p;
  p.TextureFile = std::string(textureFile);
  p.Count = count;
  particles_[handle] = p;
  return handle;
}
void HeadlessEngine::iParticleRenderModeSet(int32_t system, int32_t mode) {
  if (auto* p = Find(particles_, system)) p->RenderMode = mode;
}
void HeadlessEngine::iParticleLifeTimeSet(int32_t system, float seconds) {
  if (auto* p = Find(particles_, system)) p->LifeTime = seconds;
}
void HeadlessEngine::iParticleAirResistanceSet(int32_t system, float value) {
  if (auto* p = Find(particles_, system)) p->AirResistance = value;
}
void HeadlessEngine::iParticleGravitySet(int32_t system, const Vec3f& gravity) {
  if (auto* p = Find(particles_, system)) p->Gravity = gravity;
}
void HeadlessEngine::iParticleColorSet(int32_t system, const Vec3f& from, const Vec3f& to) {
  if (auto* p = Find(particles_, system)) {
    p->ColorFrom = from;
    p->ColorTo = to;
  }
}
void HeadlessEngine::iParticleShow(int32_t system) {
  if (auto* p = Find(particles_, system)) p->Shown = true;
}
void HeadlessEngine::iParticleDestroy(int32_t system) { particles_.erase(system); }
int32_t HeadlessEngine::iParticleEmitterCreate(int32_t system) {
  // An emitter needs an existing system; otherwise the handle is 0.
  if (!Find(particles_, system)) return 0;
  int32_t handle = NextHandle();
  Emitter e;
  e.System = system;
  emitters_[handle] = e;
  return handle;
}
void HeadlessEngine::iParticleEmitterLocationSet(int32_t emitter, const Vec3f& location) {
  if (auto* e = Find(emitters_, emitter)) e->Location = location;
}
void HeadlessEngine::iParticleEmitterDirectionSet(int32_t emitter, const Vec3f& from,
                                                  const Vec3f& to) {
  if (auto* e = Find(emitters_, emitter)) {
    e->DirectionFrom = from;
    e->DirectionTo = to;
  }
}
void HeadlessEngine::iParticleEmitterSpeedSet(int32_t emitter, float from, float to) {
  if (auto* e = Find(emitters_, emitter)) {
    e->SpeedFrom = from;
    e->SpeedTo = to;
  }
}
void HeadlessEngine::iParticleEmitterScaleSet(int32_t emitter, const Vec2f& from, const Vec2f& to) {
  if (auto* e = Find(emitters_, emitter)) {
    e->ScaleFrom = from;
    e->ScaleTo = to;
  }
}
void HeadlessEngine::iParticleEmitterEmit(int32_t emitter, float, float) {
  // Emits counts calls, not particles.
  if (auto* e = Find(emitters_, emitter)) e->Emits++;
}
void HeadlessEngine::iParticleEmitterDestroy(int32_t emitter) { emitters_.erase(emitter); }

// Text
int32_t HeadlessEngine::iFontCreate(std::string_view file, int32_t) {
  int32_t handle = NextHandle();
  fonts_[handle] = std::string(file);
  return handle;
}
void HeadlessEngine::iPrintColorSet(float r, float g, float b, float a) {
  printColor_[0] = r;
  printColor_[1] = g;
  printColor_[2] = b;
  printColor_[3] = a;
}
void HeadlessEngine::iPrint(std::string_view text, const Vec2f& at, const Vec2f& scale,
                            float spacing, int32_t font) {
  Print p{std::string(text), at, scale, spacing, font, false, {}};
  // Each print keeps the print colour current at its call.
  std::copy(std::begin(printColor_), std::end(printColor_), p.Color);
  prints_.push_back(p);
}
void HeadlessEngine::iPrintCentered(std::string_view text, const Vec2f& at, const Vec2f& scale,
                                    float spacing, int32_t font, int32_t) {
  iPrint(text, at, scale, spacing, font);
  // back() is the print iPrint has just added.
  prints_.back().Centered = true;
}
// Only the current frame's prints are cleared; lastPrints_ stays as it is.
void HeadlessEngine::iPrintsHide() { prints_.clear(); }

// Sound
int32_t HeadlessEngine::iSoundCreate(std::string_view file, int32_t) {
  int32_t handle = NextHandle();
  sounds_[handle] = Sound{std::string(file), false, 0};
  return handle;
}
void HeadlessEngine::iSoundPlay(int32_t sound, int32_t flags) {
  auto* s = Find(sounds_, sound);
  // Present clears Playing, so iSoundPlay starts a sound at most once a frame, while iSoundPlayNow
  // starts it again on every call.
  if (s != nullptr && !s->Playing) iSoundPlayNow(sound, flags);
}
void HeadlessEngine::iSoundPlayNow(int32_t sound, int32_t) {
  if (auto* s = Find(sounds_, sound)) {
    s->Playing = true;
    s->Starts++;
    // soundLog_ records every start by file name, in order.
    soundLog_.push_back(s->File);
  }
}
bool HeadlessEngine::iSoundPlaying(int32_t sound) {
  auto* s = Find(sounds_, sound);
  return s != nullptr && s->Playing;
}
void HeadlessEngine::iSoundDestroy(int32_t sound) { sounds_.erase(sound); }

// Input
bool HeadlessEngine::iKeyDown(int32_t code) { return (code >= 0 && code < 256 && held_[code]) || pad_.KeyDown(code); }
bool HeadlessEngine::iKeyClick(int32_t code) {
  // The range check keeps the arrays' index inside 0..255; pad buttons read as keys through the
  // pad's current layout as well.
  return (code >= 0 && code < 256 && click_[code]) || pad_.KeyClick(code);
}
// Only button 0 is ever clicked.
bool HeadlessEngine::iMouseButtonClick(int32_t button) { return button == 0 && mouseClick_; }
float HeadlessEngine::iMouseX() { return mouseX_; }
float HeadlessEngine::iMouseY() { return mouseY_; }
void HeadlessEngine::iMouseReset(const Vec2f& xy) {
  mouseX_ = xy.x;
  mouseY_ = xy.y;
}
// Any mode counts as hiding.
void HeadlessEngine::iWindowsMouseHide(int32_t) { mouseHidden_ = true; }
void HeadlessEngine::iPadLayoutSet(PadLayout layout) { pad_.SetLayout(layout); }
bool HeadlessEngine::iPadClick(PadButton button) { return pad_.ButtonClick(button); }
bool HeadlessEngine::iPadUnplugged() { return pad_.WasUnplugged(); }

// Timing
double HeadlessEngine::iSystemTimer() { return (clock_ - startClock_) / 1000.0; }
void HeadlessEngine::iEscEnable(int32_t) {}
void HeadlessEngine::iExit() {
  exitRequested_ = true;
  // Running turns false at once, not after the frame.
  running_ = false;
}
uint32_t HeadlessEngine::TickCount() { return clock_; }

// Host side
bool HeadlessEngine::Start(const EngineStartOptions& options) {
  startOptions_ = options;
  running_ = true;
  exitRequested_ = false;
  // A restart sets the timer back to zero; starts_ counts each Start.
  startClock_ = clock_;
  starts_++;
  windowState_ = options.Minimised ? WindowState::Minimised : WindowState::Normal;
  return true;
}
bool HeadlessEngine::Running() const { return running_; }
void HeadlessEngine::PumpEvents(std::vector<WindowEvent>& events) {
  // Queued events are handed over once and then dropped.
  events.insert(events.end(), queuedEvents_.begin(), queuedEvents_.end());
  queuedEvents_.clear();
}
void HeadlessEngine::BeginFrame() {
  // Clicks pressed between frames become this frame's clicks and leave pending, so a click reads
  // true for one frame only.
  click_ = pendingClick_;
  pendingClick_.fill(false);
  mouseClick_ = pendingMouseClick_;
  pendingMouseClick_ = false;
  pad_.BeginFrame();
}
void HeadlessEngine::Present() {
  frames_++;
  // The presented frame's prints are kept so Printed still finds their text after Present.
  lastPrints_ = prints_;
  prints_.clear();
  for (auto& [handle, s] : sounds_) s.Playing = false;  // effects are short
  // A tapped key is let go only after the frame it was pressed in, so iKeyDown reads true during
  // that frame.
  for (int code = 0; code < 256; ++code) {
    if (releaseAfterFrame_[code]) {
      held_[code] = false;
      releaseAfterFrame_[code] = false;
    }
  }
  for (size_t b = 0; b < PadButtonCount; ++b) {
    if (!padReleaseAfterFrame_[b]) continue;
    pad_.Release(static_cast<PadButton>(b));
    padReleaseAfterFrame_[b] = false;
  }
}
// Unlike iExit, Shutdown leaves exitRequested_ as it was.
void HeadlessEngine::Shutdown() { running_ = false; }

// Window
void HeadlessEngine::WindowMinimise() { windowState_ = WindowState::Minimised; }
void HeadlessEngine::WindowRestore() { windowState_ = WindowState::Normal; }
WindowState HeadlessEngine::GetWindowState() { return windowState_; }
bool HeadlessEngine::WindowRect(int& left, int& top, int& width, int& height) {
  left = winLeft_;
  top = winTop_;
  width = winWidth_;
  height = winHeight_;
  // The rectangle is whatever SetWindowRect last gave; this always succeeds.
  return true;
}
bool HeadlessEngine::CursorScreenPosition(int& x, int& y) {
  x = cursorX_;
  y = cursorY_;
  return true;
}
void HeadlessEngine::CursorScreenPositionSet(int x, int y) {
  cursorX_ = x;
  cursorY_ = y;
}

// What a test drives
void HeadlessEngine::PressKey(int32_t code) {
  // Codes outside 0..255 are ignored. A press marks the key held and queues a click that
  // BeginFrame turns into this frame's click.
  if (code < 0 || code >= 256) return;
  held_[code] = true;
  pendingClick_[code] = true;
}
void HeadlessEngine::ReleaseKey(int32_t code) {
  // Releasing does not cancel a click still pending.
  if (code >= 0 && code < 256) held_[code] = false;
}
void HeadlessEngine::TapKey(int32_t code) {
  PressKey(code);
  // TapKey, then BeginFrame: click and down both true; after Present the key reads up.
  if (code >= 0 && code < 256) releaseAfterFrame_[code] = true;
}
void HeadlessEngine::MovePointer(float x, float y) {
  mouseX_ = x;
  mouseY_ = y;
  // Maps the 0..1 picture position into screen pixels inside the window: left 100, width 800 and x
  // 0.5 put the cursor at 500.
  cursorX_ = winLeft_ + static_cast<int>(x * winWidth_);
  cursorY_ = winTop_ + static_cast<int>(y * winHeight_);
}
// Only the screen cursor moves, not the game's mouse values, so the pointer can be placed outside
// the picture.
void HeadlessEngine::MoveCursorScreen(int x, int y) {
  cursorX_ = x;
  cursorY_ = y;
}
void HeadlessEngine::SetWindowRect(int left, int top, int width, int height) {
  winLeft_ = left;
  winTop_ = top;
  winWidth_ = width;
  winHeight_ = height;
}
void HeadlessEngine::Click() { pendingMouseClick_ = true; }
void HeadlessEngine::PressPad(PadButton button) { pad_.Press(button); }
void HeadlessEngine::ReleasePad(PadButton button) { pad_.Release(button); }
void HeadlessEngine::TapPad(PadButton button) {
  pad_.Press(button);
  padReleaseAfterFrame_[static_cast<size_t>(button)] = true;
}
void HeadlessEngine::UnplugPad() { pad_.Unplugged(); }
// Unsigned addition wraps like the 32-bit tick count.
void HeadlessEngine::AdvanceClock(uint32_t milliseconds) { clock_ += milliseconds; }
void HeadlessEngine::QueueWindowEvent(WindowEvent event) { queuedEvents_.push_back(event); }
void HeadlessEngine::SetWindowState(WindowState state) { windowState_ = state; }

// What a test reads
const HeadlessEngine::Sprite* HeadlessEngine::FindSprite(int32_t sprite) const {
  // The pointer stays valid only until that handle's destroy call erases the entry.
  auto it = sprites_.find(sprite);
  return it == sprites_.end() ? nullptr : &it->second;
}
const HeadlessEngine::Texture* HeadlessEngine::FindTexture(int32_t texture) const {
  auto it = textures_.find(texture);
  return it == textures_.end() ? nullptr : &it->second;
}
const HeadlessEngine::ParticleSystem* HeadlessEngine::FindParticles(int32_t system) const {
  auto it = particles_.find(system);
  return it == particles_.end() ? nullptr : &it->second;
}
const HeadlessEngine::Emitter* HeadlessEngine::FindEmitter(int32_t emitter) const {
  auto it = emitters_.find(emitter);
  return it == emitters_.end() ? nullptr : &it->second;
}
const HeadlessEngine::Sound* HeadlessEngine::FindSound(int32_t sound) const {
  auto it = sounds_.find(sound);
  return it == sounds_.end() ? nullptr : &it->second;
}
bool HeadlessEngine::Printed(std::string_view cp866Text) const {
  auto has = [&](const std::vector<Print>& list) {
    return std::any_of(list.begin(), list.end(), [&](const Print& p) { return p.Text == cp866Text; });
  };
  // Both the frame in progress and the last presented one are searched, by exact CP866 bytes.
  return has(prints_) || has(lastPrints_);
}
std::vector<int32_t> HeadlessEngine::ShownSprites() const {
  std::vector<int32_t> shown;
  // Only sprites whose Shown flag is set, in the map's iteration order.
  for (const auto& [handle, s] : sprites_)
    if (s.Shown) shown.push_back(handle);
  return shown;
}
