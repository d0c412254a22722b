#pragma once
// TEngineHost: runs the engine's three callbacks on the game thread. EngineInit
// once per engine start, EngineRun once a frame at a fixed 75 frames a second,
// EngineExit when the engine ends; between frames it hands window events to
// the form and fires the form's timers.
#include <cstdint>
#include <vector>

#include "engine/engine.h"

class EngineCallbacks {
 public:
  virtual ~EngineCallbacks() = default;
  virtual void EngineInit() = 0;
  virtual void EngineRun() = 0;
  virtual void EngineExit() = 0;
  virtual void OnWindowEvent(WindowEvent event) = 0;
  virtual void PollTimers(uint32_t nowMs) = 0;
  virtual bool Closed() const = 0;  // the main form has closed: the loop ends
};

class TEngineHost {
 public:
  static constexpr int FramesPerSecond = 75;

  TEngineHost(Engine& engine, EngineCallbacks& form) : engine_(engine), form_(form) {}

  // Starts the engine (again); EngineInit runs before the next frame.
  bool StartEngine(const EngineStartOptions& options);
  // Shows the window minimised without starting the engine (restart from the
  // boss key in full screen): frames begin only with StartEngine.
  bool ShowMinimised(bool windowed);
  bool EngineStarted() const { return started_; }

  // One pass: window events, timers and, when the engine runs, one frame.
  void RunOnce();
  // Paced loop until the form closes.
  void Run();

 private:
  Engine& engine_;
  EngineCallbacks& form_;
  bool started_ = false;
  bool initPending_ = false;
  std::vector<WindowEvent> events_;
};
