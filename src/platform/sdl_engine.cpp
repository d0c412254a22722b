// SdlEngine: starting and ending, the frame (events, input edges, drawing),
// the window, the pointer and the clock.
#include "platform/sdl_engine.h"

#include <SDL.h>

#include "engine/host.h"
#include "platform/sdl_field.h"

namespace {

constexpr float FrameSeconds = 1.0f / TEngineHost::FramesPerSecond;
constexpr uint32_t ParticleSeed = 0x4B656C76;  // looks only, so any fixed seed will do

}  // namespace

SdlEngine::SdlEngine(const TProgramFolder& folder) : folder_(folder), particles_(ParticleSeed) {}

SdlEngine::~SdlEngine() {
  Shutdown();
  SDL_Quit();
}

bool SdlEngine::Start(const EngineStartOptions& options) {
  ReleaseObjects();
  if (!video_.Open(options)) {
    running_ = false;
    return false;
  }
  // A window shows the 800 x 600 picture at its own size (switching to full
  // screen restarts the game), so pictures are kept no larger than that;
  // full screen keeps them at the desktop's scale.
  const float scaleLimit = options.Windowed ? 1.0f : PictureScaleLimit(video_.Window());
  textures_.Attach(video_.Renderer(), fullSizePictures_ ? 0 : scaleLimit);
  sound_.Open();  // without a device the game runs silently
  input_.Reset();
  gamepads_.Open(folder_.Resolve("gamecontrollerdb.txt"));
  running_ = true;
  escEnabled_ = true;
  startTicks_ = SDL_GetTicks64();
  // Until the first frame the window shows black, not whatever was beneath.
  SDL_SetRenderDrawColor(video_.Renderer(), 0, 0, 0, 255);
  SDL_RenderClear(video_.Renderer());
  SDL_RenderPresent(video_.Renderer());
  return true;
}

void SdlEngine::ReleaseObjects() {
  // Pictures belong to the renderer: they go before it does.
  sprites_.Clear();
  text_.Clear();
  particles_.Clear();
  textures_.Clear();
  sound_.DestroyAll();
}

void SdlEngine::Shutdown() {
  ReleaseObjects();
  textures_.Attach(nullptr, 0);
  video_.Close();
  sound_.Close();
  gamepads_.Close();
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  running_ = false;
}

bool SdlEngine::Running() const { return running_; }

void SdlEngine::PumpEvents(std::vector<WindowEvent>& events) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  bool closed = false, activated = false, quit = false;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (gamepads_.Take(event)) continue;
    switch (event.type) {
      case SDL_QUIT:
        quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.windowID == video_.WindowId())
          TakeWindowEvent(event.window, events, closed, activated);
        break;
      case SDL_KEYDOWN:
        if (escEnabled_ && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) running_ = false;
        input_.Take(event);
        break;
      default:
        input_.Take(event);
        break;
    }
  }
  // A close button already speaks for the window; a bare quit (a signal, the
  // session ending) asks the program to end.
  if (quit && !closed) events.push_back(WindowEvent::Quit);
  // Activation is judged once the events are in: a focus gain that the
  // game's own minimise has overtaken (the window is minimised now, or is
  // about to be) does not bring the window back.
  if (activated && video_.State() != WindowState::Minimised)
    events.push_back(WindowEvent::Activate);
}

void SdlEngine::TakeWindowEvent(const SDL_WindowEvent& event, std::vector<WindowEvent>& events, bool& closed,
                                bool& activated) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      closed = true;
      events.push_back(WindowEvent::Close);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // The game's own minimise (Alt+Tab, the boss key) is no command of the
      // player's: it must not pause the level.
      if (!video_.TakeOwnMinimise()) events.push_back(WindowEvent::Minimise);
      break;
    case SDL_WINDOWEVENT_MAXIMIZED:
      // The form turns maximise into a change of mode; the window keeps its size.
      video_.Restore();
      events.push_back(WindowEvent::Maximise);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      // Back in sight: a minimise reported from now on is a new one.
      video_.TakeOwnMinimise();
      [[fallthrough]];
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      activated = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input_.ReleaseAll();
      break;
    default:
      break;
  }
}

void SdlEngine::BeginFrame() {
  input_.BeginFrame();
  gamepads_.Input().BeginFrame();
}

void SdlEngine::Present() {
  SDL_Renderer* renderer = video_.Renderer();
  if (renderer == nullptr) return;
  // Pictures made or put on sprites since the last frame are decoded before
  // this frame is drawn.
  if (textures_.Unsettled()) textures_.DecodePending(sprites_.ShownTextures());
  particles_.Step(FrameSeconds);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  sprites_.Draw(renderer, textures_);
  particles_.Draw(renderer);
  text_.DrawAndDrop(renderer);
  ShowPicture();
}

void SdlEngine::iSpriteRender(int32_t sprite, int32_t) {
  SDL_Renderer* renderer = video_.Renderer();
  const SdlSprite* s = sprites_.Find(sprite);
  if (renderer == nullptr || s == nullptr) return;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SdlSprites::DrawOne(renderer, textures_, *s);
  ShowPicture();
  // While the loading picture is up, pictures nothing shows make room (the
  // loading picture itself stays) and what was made before is decoded.
  std::vector<int32_t> shown = sprites_.ShownTextures();
  shown.push_back(s->Texture);
  textures_.MakeRoom(shown);
  textures_.DecodePending(shown);
}

void SdlEngine::ShowPicture() {
  SDL_RenderPresent(video_.Renderer());
  if (presentListener_) presentListener_();
}

// Input
bool SdlEngine::iKeyDown(int32_t code) { return input_.KeyDown(code) || gamepads_.Input().KeyDown(code); }
bool SdlEngine::iKeyClick(int32_t code) { return input_.KeyClick(code) || gamepads_.Input().KeyClick(code); }
bool SdlEngine::iMouseButtonClick(int32_t button) { return input_.MouseClick(button); }
float SdlEngine::iMouseX() { return input_.MouseX(); }
float SdlEngine::iMouseY() { return input_.MouseY(); }

void SdlEngine::iMouseReset(const Vec2f& xy) {
  input_.SetMouse(xy.x, xy.y);
  if (video_.Window() == nullptr) return;
  int x = 0, y = 0;
  video_.PictureToWindow(input_.MouseX() * sdl_field::PictureWidth,
                         input_.MouseY() * sdl_field::PictureHeight, x, y);
  SDL_WarpMouseInWindow(video_.Window(), x, y);
}

void SdlEngine::iWindowsMouseHide(int32_t) { SDL_ShowCursor(SDL_DISABLE); }
void SdlEngine::iPadLayoutSet(PadLayout layout) { gamepads_.Input().SetLayout(layout); }
bool SdlEngine::iPadClick(PadButton button) { return gamepads_.Input().ButtonClick(button); }
bool SdlEngine::iPadUnplugged() { return gamepads_.Input().WasUnplugged(); }

// Timing
double SdlEngine::iSystemTimer() { return static_cast<double>(SDL_GetTicks64() - startTicks_) / 1000.0; }
void SdlEngine::iEscEnable(int32_t enable) { escEnabled_ = enable != 0; }
void SdlEngine::iExit() { running_ = false; }
uint32_t SdlEngine::TickCount() { return static_cast<uint32_t>(SDL_GetTicks64()); }

// Window
void SdlEngine::WindowMinimise() { video_.Minimise(); }
void SdlEngine::WindowRestore() { video_.Restore(); }
WindowState SdlEngine::GetWindowState() { return video_.State(); }

bool SdlEngine::WindowRect(int& left, int& top, int& width, int& height) {
  return video_.PictureRect(left, top, width, height);
}

bool SdlEngine::CursorScreenPosition(int& x, int& y) {
  if (!video_.IsOpen()) return false;
  SDL_GetGlobalMouseState(&x, &y);
  return true;
}

void SdlEngine::CursorScreenPositionSet(int x, int y) {
  if (video_.IsOpen()) SDL_WarpMouseGlobal(x, y);
}
