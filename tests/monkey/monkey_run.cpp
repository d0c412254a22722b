#include "monkey/monkey_run.h"

#include <chrono>
#include <exception>
#include <thread>

#include "monkey/monkey_invariants.h"
#include "online/conn_thread.h"
#include "session/game.h"
#include "shell/game_states.h"

namespace GS = GameStates;

std::optional<std::string> TMonkeyHttp::Get(const std::string&) {
  std::lock_guard lock(lock_);
  switch (rng_.Random(6)) {
    case 0: return std::nullopt;
    case 1: return "ERROR|busy";
    case 2: return "OK|Kelvaro|1|600|\xff\x01||||";
    case 3: return "OK";
    default: return "OK|Kelvaro|1|600|A1B2C3|";
  }
}

TMonkeyRun::TMonkeyRun(std::filesystem::path folder, uint32_t seed)
    : folder_(std::move(folder)), seed_(seed), rng_(seed), hand_(seed ^ 0x5bd1e995u) {}

TMonkeyRun::~TMonkeyRun() = default;

void TMonkeyRun::StartProcess() {
  process_.reset();  // the old run ends before the new one reads the files
  process_ = std::make_unique<TMonkeyProcess>(folder_, rng_.Next());
  hand_.Forget();
  ++stats_.Starts;
  process_->Form.FormCreate();
}

// The score thread answers at once here; waiting for it before each frame
// makes the frame that collects its outcome the same in every replay.
bool TMonkeyRun::WaitForScoreThread() {
  const auto& thread = process_->Form.ConnThrd;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (thread && thread->Busy()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::yield();
  }
  return true;
}

// A random hand almost never stomps an enemy or hands a creature over, so
// its games would never reach the name entry and what follows it. Now and
// then it is granted the points one of those would have earned.
void TMonkeyRun::GrantPoints(TMonkeyProcess& p) {
  if (p.Form.GameState != GS::Playing || !p.Form.Game || p.Form.Game->Stopped || rng_.Random(2000) != 0) return;
  p.Form.Game->SetScore(p.Form.Game->GetScore() + (rng_.Random(2) ? 50 : 100));
}

std::string TMonkeyRun::Failure(const std::string& what) const {
  return "seed " + std::to_string(seed_) + ", frame " + std::to_string(stats_.Frames) + ", run " +
         std::to_string(stats_.Starts) + ", state " +
         (process_ ? std::to_string(process_->Form.GameState) : std::string("-")) + ", after " +
         hand_.LastAction() + ": " + what;
}

std::string TMonkeyRun::Run(int64_t frames) {
  try {
    if (!process_) StartProcess();
    for (int64_t i = 0; i < frames; ++i) {
      TMonkeyProcess& p = *process_;
      if (p.Form.EngineStartFailed) return Failure("the engine did not start");
      hand_.Act(p.Eng, TMonkeyView{p.Form.GameState, !p.Host.EngineStarted() ||
                                                         p.Eng.GetWindowState() == WindowState::Minimised});
      if (!WaitForScoreThread()) return Failure("the score thread never ended");
      GrantPoints(p);
      const uint8_t before = p.Form.GameState;
      p.Eng.AdvanceClock(13);
      p.Host.RunOnce();
      p.Eng.ClearSoundLog();
      ++stats_.Frames;
      const uint8_t state = p.Form.GameState;
      ++stats_.FramesInState[state];
      if (before == GS::MainMenu && (state == GS::Playing || state == GS::LevelStart)) ++stats_.Games;
      stats_.MaxLiveSprites = std::max<int64_t>(stats_.MaxLiveSprites, static_cast<int64_t>(p.Eng.LiveSprites()));
      if (std::string broken = BrokenInvariant(p.Form, p.Host.EngineStarted() && !p.Form.Closed()); !broken.empty()) return Failure(broken);
      if (p.Form.Closed()) {
        ++(p.Form.RelaunchRequested ? stats_.Relaunches : stats_.Quits);
        StartProcess();
      }
    }
  } catch (const std::exception& e) {
    return Failure(std::string("exception: ") + e.what());
  }
  return "";
}

int CountStatesVisited(const TMonkeyStats& stats) {
  int visited = 0;
  for (int state = 0; state < 256; ++state)
    if (stats.FramesInState[state] > 0 && GS::IsKnownState(static_cast<uint8_t>(state))) ++visited;
  return visited;
}
