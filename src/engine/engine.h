#pragma once
// The sprite engine as the game sees it: every operation the game calls, under
// the names it calls them, plus the millisecond tick count. Two backends:
// SdlEngine (the real window) and HeadlessEngine (tests and benchmarks).
//
// Conventions shared by both backends:
// - Handles are int32; 0 means none. Operations on handle 0 or an unknown
//   handle do nothing (and return 0/false/zero vectors).
// - Field units: x -16..16 (left..right), y -12..12 (bottom..top), 25 pixels a
//   unit at 800 x 600. A sprite at scale (1, 1) is 1.6 x 1.6 units, centred on
//   its location. Priority 0 draws in front of 1, 1 in front of 2; equal
//   priorities draw in creation order, later on top. New sprites: hidden,
//   location (0, 0), scale (1, 1), colour (1, 1, 1, 1), priority 0.
// - Text is CP866 bytes. iPrint: x is the left edge, y the vertical middle; at
//   scale (1, 1) a line is 1.6 units high; spacing is extra room between glyphs
//   in units times sx. A print shows in the frame that issues it.
// - Particle space is field units x 5.5/16; z = 0 is the field plane.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

struct Vec2f {
  float x = 0, y = 0;
};
struct Vec3f {
  float x = 0, y = 0, z = 0;
};

// What the window reports to the main form between frames.
enum class WindowEvent : uint8_t {
  Close,               // the close button or the window manager's close
  Minimise,            // the minimise command
  Maximise,            // the maximise command
  Activate,            // the window became active (restored, focused)
  CaptionDoubleClick,  // a double click on the caption, where reported
  Quit,                // the platform asks the program to end (no window left)
};

enum class WindowState : uint8_t { Normal, Minimised, Maximised };

// The controls of a game pad the game knows. Every pad plugged in acts as one.
enum class PadButton : uint8_t { Up, Down, Left, Right, A, B, Start, Back };
inline constexpr size_t PadButtonCount = 8;

// How a pad's buttons read as keys (PadKey in pad_input.h has the table).
enum class PadLayout : uint8_t {
  Menus,   // A and Start choose, B and Back go back
  Play,    // A jumps, Start pauses, B and Back leave
  Typing,  // a text field is edited: the pad's own letters (iPadClick), B deletes, Start ends typing
};

struct EngineStartOptions {
  bool Windowed = true;    // false: full screen at the desktop resolution
  bool Minimised = false;  // come up minimised (restart from the boss key)
};

class Engine {
 public:
  virtual ~Engine() = default;

  // Camera
  virtual int32_t iCameraCreate(float x, float y, float w, float h) = 0;
  virtual void iCameraFovSet(int32_t camera, float degrees) = 0;
  virtual void iCameraLocationSet(int32_t camera, const Vec3f& location) = 0;

  // Textures
  virtual int32_t iTextureCreate(std::string_view file) = 0;
  // Textures asked for with the same non-zero key share one decoded picture,
  // reference-counted; iTextureDestroy drops one reference.
  virtual int32_t iTextureCreateFromMemory(const void* data, uint32_t size, int32_t key) = 0;
  virtual void iTextureDestroy(int32_t texture) = 0;
  virtual void iTextureMipLevelsSet(int32_t levels) = 0;

  // Sprites
  virtual int32_t iSpriteCreate(std::string_view model, int32_t camera) = 0;
  virtual void iSpriteTextureSet(int32_t sprite, int32_t texture) = 0;
  virtual void iSpriteTextureSwap(int32_t sprite, int32_t texture) = 0;
  virtual void iSpriteTextureReset(int32_t sprite) = 0;
  virtual void iSpriteLocationSet(int32_t sprite, const Vec2f& location) = 0;
  virtual Vec2f iSpriteLocation(int32_t sprite) = 0;
  virtual void iSpriteScaleSet(int32_t sprite, const Vec2f& scale) = 0;
  virtual void iSpriteColorSet(int32_t sprite, float r, float g, float b, float a) = 0;
  virtual void iSpritePrioritySet(int32_t sprite, int32_t priority) = 0;
  virtual void iSpriteShow(int32_t sprite) = 0;
  virtual void iSpriteHide(int32_t sprite) = 0;
  // Draws this one picture at once and presents it (loading screens).
  virtual void iSpriteRender(int32_t sprite, int32_t mode) = 0;
  virtual void iSpriteDestroy(int32_t sprite) = 0;

  // Particles
  virtual int32_t iParticleCreate(std::string_view textureFile, int32_t count) = 0;
  virtual void iParticleRenderModeSet(int32_t system, int32_t mode) = 0;
  virtual void iParticleLifeTimeSet(int32_t system, float seconds) = 0;
  virtual void iParticleAirResistanceSet(int32_t system, float value) = 0;
  virtual void iParticleGravitySet(int32_t system, const Vec3f& gravity) = 0;
  virtual void iParticleColorSet(int32_t system, const Vec3f& from, const Vec3f& to) = 0;
  virtual void iParticleShow(int32_t system) = 0;
  virtual void iParticleDestroy(int32_t system) = 0;
  virtual int32_t iParticleEmitterCreate(int32_t system) = 0;
  virtual void iParticleEmitterLocationSet(int32_t emitter, const Vec3f& location) = 0;
  virtual void iParticleEmitterDirectionSet(int32_t emitter, const Vec3f& from, const Vec3f& to) = 0;
  virtual void iParticleEmitterSpeedSet(int32_t emitter, float from, float to) = 0;
  virtual void iParticleEmitterScaleSet(int32_t emitter, const Vec2f& from, const Vec2f& to) = 0;
  virtual void iParticleEmitterEmit(int32_t emitter, float count, float spread) = 0;
  virtual void iParticleEmitterDestroy(int32_t emitter) = 0;

  // Text
  virtual int32_t iFontCreate(std::string_view file, int32_t camera) = 0;
  virtual void iPrintColorSet(float r, float g, float b, float a) = 0;
  virtual void iPrint(std::string_view text, const Vec2f& at, const Vec2f& scale, float spacing,
                      int32_t font) = 0;
  virtual void iPrintCentered(std::string_view text, const Vec2f& at, const Vec2f& scale,
                              float spacing, int32_t font, int32_t mode) = 0;
  virtual void iPrintsHide() = 0;

  // Sound effects
  virtual int32_t iSoundCreate(std::string_view file, int32_t flags) = 0;
  virtual void iSoundPlay(int32_t sound, int32_t flags) = 0;     // unless already playing
  virtual void iSoundPlayNow(int32_t sound, int32_t flags) = 0;  // from the beginning
  virtual bool iSoundPlaying(int32_t sound) = 0;
  virtual void iSoundDestroy(int32_t sound) = 0;

  // Input: DirectInput scan codes (set 1; extended keys + 128)
  virtual bool iKeyDown(int32_t code) = 0;
  virtual bool iKeyClick(int32_t code) = 0;
  virtual bool iMouseButtonClick(int32_t button) = 0;
  virtual float iMouseX() = 0;  // 0..1 over the picture, left to right
  virtual float iMouseY() = 0;  // 0..1 over the picture, top to bottom
  virtual void iMouseReset(const Vec2f& xy) = 0;
  virtual void iWindowsMouseHide(int32_t mode) = 0;
  // Game pads read as keys through iKeyDown and iKeyClick, by the layout the
  // game set for the frame; a button held across a change of layout reads as
  // nothing until it is let go.
  virtual void iPadLayoutSet(PadLayout layout) = 0;
  virtual bool iPadClick(PadButton button) = 0;  // went down this frame, on any pad
  virtual bool iPadUnplugged() = 0;              // a pad went away since the last frame

  // Timing and exit
  virtual double iSystemTimer() = 0;  // seconds since the engine started
  virtual void iEscEnable(int32_t enable) = 0;
  virtual void iExit() = 0;  // ends the engine after the current frame

  // The system's millisecond tick count (wraps like a 32-bit counter).
  virtual uint32_t TickCount() = 0;

  // --- Host side: starting, pumping and presenting ---
  // Starts (or restarts) the engine in a window or full screen. False when the
  // platform cannot show anything.
  virtual bool Start(const EngineStartOptions& options) = 0;
  virtual bool Running() const = 0;  // started and not ended by iExit
  // Collects input and window events since the last call.
  virtual void PumpEvents(std::vector<WindowEvent>& events) = 0;
  virtual void BeginFrame() = 0;  // a frame's input edge state starts here
  virtual void Present() = 0;     // draws the frame's sprites, particles and prints
  virtual void Shutdown() = 0;    // closes the window

  // --- The form's window ---
  virtual void WindowMinimise() = 0;
  virtual void WindowRestore() = 0;
  virtual WindowState GetWindowState() = 0;
  // Where the form's picture lies on the screen (its client area, which the
  // player may resize, less any letterbox bars) and the system cursor, in
  // screen pixels. False when the platform cannot tell (the pointer then
  // counts as outside).
  virtual bool WindowRect(int& left, int& top, int& width, int& height) = 0;
  virtual bool CursorScreenPosition(int& x, int& y) = 0;
  virtual void CursorScreenPositionSet(int x, int y) = 0;
};
