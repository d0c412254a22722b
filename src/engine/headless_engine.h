#pragma once
// An engine with no window: it keeps what a player would see and hear as plain
// records, and takes keys, pointer, clicks and clock steps from a test.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/pad_input.h"

class HeadlessEngine final : public Engine {
 public:
  struct Sprite {
    std::string Model;
    int32_t Texture = 0;  // the texture shown (last set or swapped)
    Vec2f Location{};
    Vec2f Scale{1, 1};
    float Color[4] = {1, 1, 1, 1};
    int32_t Priority = 0;
    bool Shown = false;
    int32_t Order = 0;  // creation order
  };
  struct Texture {
    std::string File;  // file name, or "memory"
    int32_t Key = 0;
    uint32_t Size = 0;  // bytes handed over (memory textures)
    int32_t References = 1;
  };
  struct Print {
    std::string Text;  // CP866 bytes
    Vec2f At{};
    Vec2f Scale{};
    float Spacing = 0;
    int32_t Font = 0;
    bool Centered = false;
    float Color[4] = {1, 1, 1, 1};
  };
  struct ParticleSystem {
    std::string TextureFile;
    int32_t Count = 0;
    int32_t RenderMode = 0;
    float LifeTime = 0, AirResistance = 0;
    Vec3f Gravity{}, ColorFrom{}, ColorTo{};
    bool Shown = false;
  };
  struct Emitter {
    int32_t System = 0;
    Vec3f Location{}, DirectionFrom{}, DirectionTo{};
    float SpeedFrom = 0, SpeedTo = 0;
    Vec2f ScaleFrom{}, ScaleTo{};
    int32_t Emits = 0;  // emit calls since creation
  };
  struct Sound {
    std::string File;
    bool Playing = false;
    int32_t Starts = 0;
  };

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
  void iPrintCentered(std::string_view text, const Vec2f& at, const Vec2f& scale, float spacing,
                      int32_t font, int32_t mode) override;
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

  // --- What a test drives ---
  // A key pressed now is clicked in the next frame and held until released.
  void PressKey(int32_t code);
  void ReleaseKey(int32_t code);
  void TapKey(int32_t code);  // pressed for the next frame only
  // Pointer over the 800 x 600 picture, 0..1, y down (full screen pointer).
  void MovePointer(float x, float y);
  // Pointer in screen pixels (window mode pointer); the window sits at the
  // rectangle given by SetWindowRect, (0, 0, 800, 600) by default.
  void MoveCursorScreen(int x, int y);
  void SetWindowRect(int left, int top, int width, int height);
  void Click();  // a left click in the next frame
  // A game pad's button, like a key: pressed now, clicked in the next frame.
  void PressPad(PadButton button);
  void ReleasePad(PadButton button);
  void TapPad(PadButton button);  // pressed for the next frame only
  void UnplugPad();               // seen in the next frame
  void AdvanceClock(uint32_t milliseconds);
  void QueueWindowEvent(WindowEvent event);
  void SetWindowState(WindowState state);

  // --- What a test reads ---
  const Sprite* FindSprite(int32_t sprite) const;
  const Texture* FindTexture(int32_t texture) const;
  const ParticleSystem* FindParticles(int32_t system) const;
  const Emitter* FindEmitter(int32_t emitter) const;
  const Sound* FindSound(int32_t sound) const;
  // Prints of the frame being built, and of the last presented frame.
  const std::vector<Print>& CurrentPrints() const { return prints_; }
  const std::vector<Print>& LastFramePrints() const { return lastPrints_; }
  bool Printed(std::string_view cp866Text) const;  // in the current or last frame
  // Every sound start, in order, as file names.
  const std::vector<std::string>& SoundLog() const { return soundLog_; }
  void ClearSoundLog() { soundLog_.clear(); }
  std::vector<int32_t> ShownSprites() const;
  size_t LiveSprites() const { return sprites_.size(); }
  size_t LiveTextures() const { return textures_.size(); }
  size_t LiveEmitters() const { return emitters_.size(); }
  size_t LiveParticleSystems() const { return particles_.size(); }
  size_t LiveSounds() const { return sounds_.size(); }
  int32_t RenderCalls() const { return renderCalls_; }
  int32_t Frames() const { return frames_; }
  Vec3f CameraLocation() const { return cameraLocation_; }
  bool ExitRequested() const { return exitRequested_; }
  bool MouseHidden() const { return mouseHidden_; }
  PadLayout PadLayoutNow() const { return pad_.Layout(); }
  const EngineStartOptions& StartedWith() const { return startOptions_; }
  int32_t Starts() const { return starts_; }

 private:
  int32_t NextHandle() { return ++lastHandle_; }

  int32_t lastHandle_ = 0;
  int32_t spriteOrder_ = 0;
  std::map<int32_t, Sprite> sprites_;
  std::map<int32_t, Texture> textures_;
  std::map<int32_t, int32_t> keyedTextures_;  // key -> texture
  std::map<int32_t, ParticleSystem> particles_;
  std::map<int32_t, Emitter> emitters_;
  std::map<int32_t, Sound> sounds_;
  std::map<int32_t, std::string> fonts_;
  std::vector<Print> prints_, lastPrints_;
  std::vector<std::string> soundLog_;
  float printColor_[4] = {1, 1, 1, 1};
  Vec3f cameraLocation_{};

  std::array<bool, 256> held_{};
  std::array<bool, 256> pendingClick_{};
  std::array<bool, 256> click_{};
  std::array<bool, 256> releaseAfterFrame_{};
  bool pendingMouseClick_ = false, mouseClick_ = false;
  PadInput pad_;
  std::array<bool, PadButtonCount> padReleaseAfterFrame_{};
  float mouseX_ = 0.5f, mouseY_ = 0.5f;
  int cursorX_ = 400, cursorY_ = 300;
  int winLeft_ = 0, winTop_ = 0, winWidth_ = 800, winHeight_ = 600;
  bool mouseHidden_ = false;

  uint32_t clock_ = 100000;
  uint32_t startClock_ = 100000;
  std::vector<WindowEvent> queuedEvents_;
  WindowState windowState_ = WindowState::Normal;
  EngineStartOptions startOptions_{};
  bool running_ = false, exitRequested_ = false;
  int32_t starts_ = 0;
  int32_t renderCalls_ = 0, frames_ = 0;
};
