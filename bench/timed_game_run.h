#pragma once
// The form's engine callbacks, passed through, with every presented picture
// timed. The run goes through up to three stages: start-up (until the main
// menu's first frame), the menu backdrop for a while, and a new game started
// from the main menu's first item and played (nobody at the keys) for a while,
// across a change of level halfway through (every creature taken at once).
// The run is cut short after the last stage asked for.
#include <functional>
#include <optional>
#include <vector>

#include "engine/host.h"
#include "frame_intervals.h"

class TMainForm;

class TTimedGameRun final : public EngineCallbacks {
 public:
  enum class TLastStage { StartUp, Menu, Play };

  TTimedGameRun(TMainForm& form, TLastStage last, BenchClock::duration stageLength);

  void EngineInit() override;
  void EngineRun() override;
  void EngineExit() override;
  void OnWindowEvent(WindowEvent event) override;
  void PollTimers(uint32_t nowMs) override;
  bool Closed() const override;

  // Called once, as the menu stage ends.
  void OnMenuDone(std::function<void()> done) { menuDone_ = std::move(done); }
  // Called by the engine each time a picture reaches the window.
  void Presented();

  std::optional<BenchClock::time_point> FirstPicture() const { return firstPicture_; }
  const std::vector<BenchClock::time_point>& MenuFrames() const { return menuFrames_; }
  const std::vector<BenchClock::time_point>& PlayFrames() const { return playFrames_; }
  // Loading pictures shown during play (the next level being built).
  const std::vector<BenchClock::time_point>& PlayLoading() const { return playLoading_; }
  // From the main menu's item to the first frame of play (the level is built
  // and the loading picture shown in between).
  std::optional<BenchClock::duration> LevelStart() const;

 private:
  enum class TStage { Menu, Starting, Play, Done };

  TMainForm& form_;
  const TLastStage last_;
  const BenchClock::duration stageLength_;
  TStage stage_ = TStage::Menu;
  bool frameDrawn_ = false;
  std::optional<BenchClock::time_point> firstPicture_;
  std::optional<BenchClock::time_point> gameAsked_;
  std::vector<BenchClock::time_point> menuFrames_;
  std::vector<BenchClock::time_point> playFrames_;
  std::vector<BenchClock::time_point> playLoading_;
  bool levelEnded_ = false;
  std::function<void()> menuDone_;
};
