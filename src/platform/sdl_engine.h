#pragma once
// SdlEngine: the engine on SDL2 — a window (or full screen), sprites, text,
// particles, sound effects and input. One thread, the game's, calls it.
//
// What this engine makes of the calls where the game leaves it free:
// - Cameras: every sprite is flat in the field, so cameras only exist as
//   handles. iCameraLocationSet is recorded (CameraLocation) but does not move
//   the picture: the game moves the camera only during a level's saucer intro,
//   and keeping sprites, prints and particles still there is simple and free
//   of jumps when the camera snaps back.
// - Models: every sprite is the 1.6 x 1.6-unit square of "data\sprite.x".
// - iTextureMipLevelsSet: smooth or crisp scaling is chosen per draw by the
//   target's size (ChooseScaling), so the call changes nothing.
// - iEscEnable: while enabled (the default at each start) Esc ends the engine
//   like iExit; the game disables it at once.
// - Particles: see sdl_particle_system.h. They are stepped by one frame
//   (1/75 s) at each Present, like the game's own per-frame steps.
// - Start again while started: every engine object is released (old handles
//   then do nothing) and the window is kept, or remade when the mode changes.
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/program_folder.h"
#include "platform/sdl_gamepad.h"
#include "platform/sdl_input.h"
#include "platform/sdl_particles.h"
#include "platform/sdl_sound.h"
#include "platform/sdl_sprites.h"
#include "platform/sdl_text.h"
#include "platform/sdl_textures.h"
#include "platform/sdl_video.h"

class SdlEngine final : public Engine {
 public:
  explicit SdlEngine(const TProgramFolder& folder);
  ~SdlEngine() override;
  SdlEngine(const SdlEngine&) = delete;
  SdlEngine& operator=(const SdlEngine&) = delete;

  // Why the last Start failed (one line, for the player).
  const std::string& StartError() const { return video_.Error(); }
  bool SoundAvailable() const { return sound_.IsOpen(); }
  size_t GamepadCount() const { return gamepads_.Count(); }
  Vec3f CameraLocation() const { return cameraLocation_; }
  // Called right after each picture reaches the screen (measurements).
  void SetPresentListener(std::function<void()> listener) { presentListener_ = std::move(listener); }
  // From the next start on, pictures keep the size of their files instead of
  // the size they are seen at.
  void KeepFullSizePictures(bool keep) { fullSizePictures_ = keep; }
  // The size a texture's picture was decoded at; false while it is not.
  bool TextureSize(int32_t texture, int& width, int& height) const;

  // Camera
  int32_t iCameraCreate(float x, float y, float w, float h) override;
  void iCameraFovSet(int32_t camera, float degrees) override;
  void iCameraLocationSet(int32_t camera, const Vec3f& location) override;
  // Textures
  int32_t iTextureCreate(std::string_view file) override;
  int32_t iTextureCreateFromMemory(const void* data, uint32_t size, int32_t key) override;
  void iTextureDestroy(int32_t texture) override;
  void iTextureMipLevelsSet(int32_t levels) override;
  // Sprites
  int32_t iSpriteCreate(std::string_view model, int32_t camera) override;
  void iSpriteTextureSet(int32_t sprite, int32_t texture) override;
  void iSpriteTextureSwap(int32_t sprite, int32_t texture) override;
  void iSpriteTextureReset(int32_t sprite) override;
  void iSpriteLocationSet(int32_t sprite, const Vec2f& location) override;
  Vec2f iSpriteLocation(int32_t sprite) override;
  void iSpriteScaleSet(int32_t sprite, const Vec2f& scale) override;
  void iSpriteColorSet(int32_t sprite, float r, float g, float b, float a) override;
  void iSpritePrioritySet(int32_t sprite, int32_t priority) override;
  void iSpriteShow(int32_t sprite) override;
  void iSpriteHide(int32_t sprite) override;
  void iSpriteRender(int32_t sprite, int32_t mode) override;
  void iSpriteDestroy(int32_t sprite) override;
  // Particles
  int32_t iParticleCreate(std::string_view textureFile, int32_t count) override;
  void iParticleRenderModeSet(int32_t system, int32_t mode) override;
  void iParticleLifeTimeSet(int32_t system, float seconds) override;
  void iParticleAirResistanceSet(int32_t system, float value) override;
  void iParticleGravitySet(int32_t system, const Vec3f& gravity) override;
  void iParticleColorSet(int32_t system, const Vec3f& from, const Vec3f& to) override;
  void iParticleShow(int32_t system) override;
  void iParticleDestroy(int32_t system) override;
  int32_t iParticleEmitterCreate(int32_t system) override;
  void iParticleEmitterLocationSet(int32_t emitter, const Vec3f& location) override;
  void iParticleEmitterDirectionSet(int32_t emitter, const Vec3f& from, const Vec3f& to) override;
  void iParticleEmitterSpeedSet(int32_t emitter, float from, float to) override;
  void iParticleEmitterScaleSet(int32_t emitter, const Vec2f& from, const Vec2f& to) override;
  void iParticleEmitterEmit(int32_t emitter, float count, float spread) override;
  void iParticleEmitterDestroy(int32_t emitter) override;
  // Text
  int32_t iFontCreate(std::string_view file, int32_t camera) override;
  void iPrintColorSet(float r, float g, float b, float a) override;
  void iPrint(std::string_view text, const Vec2f& at, const Vec2f& scale, float spacing,
              int32_t font) override;
  void iPrintCentered(std::string_view text, const Vec2f& at, const Vec2f& scale, float spacing, int32_t font,
                      int32_t mode) override;
  void iPrintsHide() override;
  // Sound
  int32_t iSoundCreate(std::string_view file, int32_t flags) override;
  void iSoundPlay(int32_t sound, int32_t flags) override;
  void iSoundPlayNow(int32_t sound, int32_t flags) override;
  bool iSoundPlaying(int32_t sound) override;
  void iSoundDestroy(int32_t sound) override;
  // Input
  bool iKeyDown(int32_t code) override;
  bool iKeyClick(int32_t code) override;
  bool iMouseButtonClick(int32_t button) override;
  float iMouseX() override;
  float iMouseY() override;
  void iMouseReset(const Vec2f& xy) override;
  void iWindowsMouseHide(int32_t mode) override;
  void iPadLayoutSet(PadLayout layout) override;
  bool iPadClick(PadButton button) override;
  bool iPadUnplugged() override;
  // Timing
  double iSystemTimer() override;
  void iEscEnable(int32_t enable) override;
  void iExit() override;
  uint32_t TickCount() override;
  // Host side
  bool Start(const EngineStartOptions& options) override;
  bool Running() const override;
  void PumpEvents(std::vector<WindowEvent>& events) override;
  void BeginFrame() override;
  void Present() override;
  void Shutdown() override;
  // Window
  void WindowMinimise() override;
  void WindowRestore() override;
  WindowState GetWindowState() override;
  bool WindowRect(int& left, int& top, int& width, int& height) override;
  bool CursorScreenPosition(int& x, int& y) override;
  void CursorScreenPositionSet(int x, int y) override;

 private:
  int32_t NextHandle() { return ++lastHandle_; }
  void ReleaseObjects();
  void TakeWindowEvent(const SDL_WindowEvent& event, std::vector<WindowEvent>& events, bool& closed,
                       bool& activated);
  void ShowPicture();  // presents what was drawn and tells the listener

  TProgramFolder folder_;
  SdlVideo video_;
  SdlSound sound_;
  SdlTextures textures_;
  SdlSprites sprites_;
  SdlText text_;
  SdlParticles particles_;
  SdlInput input_;
  SdlGamepads gamepads_;
  std::function<void()> presentListener_;

  int32_t lastHandle_ = 0;
  Vec3f cameraLocation_{};
  bool running_ = false;
  bool fullSizePictures_ = false;
  bool escEnabled_ = true;
  uint64_t startTicks_ = 0;
};
