#include "timed_game_run.h"

#include "menus/main_menu.h"
#include "session/game.h"
#include "world/freak.h"
#include "shell/main_form.h"

TTimedGameRun::TTimedGameRun(TMainForm& form, TLastStage last, BenchClock::duration stageLength)
    : form_(form), last_(last), stageLength_(stageLength) {
  // Reserved up front (a stage's frames and some to spare) so that keeping
  // the times allocates nothing mid-run.
  const auto frames = static_cast<size_t>(std::chrono::duration<double>(stageLength).count() *
                                          TEngineHost::FramesPerSecond) + 256;
  menuFrames_.reserve(frames);
  playFrames_.reserve(frames);
  playLoading_.reserve(16);
}

void TTimedGameRun::EngineInit() { form_.EngineInit(); }

void TTimedGameRun::EngineRun() {
  const auto now = BenchClock::now();
  switch (stage_) {
    case TStage::Menu: {
      const bool menuDone = last_ == TLastStage::StartUp
                                ? !menuFrames_.empty()
                                : !menuFrames_.empty() && now - menuFrames_.front() >= stageLength_;
      if (menuDone && menuDone_) {
        menuDone_();
        menuDone_ = nullptr;
      }
      if (menuDone && last_ != TLastStage::Play) {
        stage_ = TStage::Done;
      } else if (menuDone && form_.GameState == GameStates::MainMenu) {
        // As a player choosing the first item: the frame that follows builds
        // the level.
        form_.MainMenu->RunItem(1);
        gameAsked_ = now;
        stage_ = TStage::Starting;
      }
      break;
    }
    case TStage::Starting:
      if (form_.GameState == GameStates::Playing)
        stage_ = TStage::Play;
      else if (now - *gameAsked_ > std::chrono::seconds(30))
        stage_ = TStage::Done;  // the game never started: the run reports it
      break;
    case TStage::Play:
      if (!playFrames_.empty() && now - playFrames_.front() >= stageLength_) {
        stage_ = TStage::Done;
      } else if (!levelEnded_ && !playFrames_.empty() && now - playFrames_.front() >= stageLength_ / 2 &&
                 form_.GameState == GameStates::Playing) {
        // Every creature rescued: the level is done and the next one built.
        for (auto& freak : form_.Game->Freaks) freak->Removed = true;
        levelEnded_ = true;
      }
      break;
    case TStage::Done:
      break;
  }
  if (stage_ == TStage::Done) return;
  form_.EngineRun();
  frameDrawn_ = true;  // the next picture is this frame's
}

void TTimedGameRun::EngineExit() { form_.EngineExit(); }
void TTimedGameRun::OnWindowEvent(WindowEvent event) { form_.OnWindowEvent(event); }
void TTimedGameRun::PollTimers(uint32_t nowMs) { form_.PollTimers(nowMs); }
bool TTimedGameRun::Closed() const { return form_.Closed() || stage_ == TStage::Done; }

void TTimedGameRun::Presented() {
  const auto now = BenchClock::now();
  if (!firstPicture_) firstPicture_ = now;
  if (frameDrawn_) {
    if (stage_ == TStage::Menu) menuFrames_.push_back(now);
    if (stage_ == TStage::Play) playFrames_.push_back(now);
  } else if (stage_ == TStage::Play) {
    playLoading_.push_back(now);
  }
  frameDrawn_ = false;
}

std::optional<BenchClock::duration> TTimedGameRun::LevelStart() const {
  if (!gameAsked_ || playFrames_.empty()) return std::nullopt;
  return playFrames_.front() - *gameAsked_;
}
