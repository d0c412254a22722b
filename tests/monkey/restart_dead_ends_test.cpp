// Screens the monkey found a self-restart stranding the player on: the
// window mode switched (maximise) on the promotion screen, during the
// waiting message of a submission, or while the game-over picture shows.
// Whatever the restarted program does there, it must answer the player
// again within a few seconds rather than wait for ever.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "menus/exit_menu.h"
#include "monkey/monkey_process.h"
#include "session/game.h"
#include "shell/game_states.h"
#include "support/temp_folder.h"

namespace GS = GameStates;

namespace {

struct DeadEndCase {
  const char* Name;
  // Brings a freshly started program to the screen.
  std::function<void(TMonkeyProcess&)> Reach;
  // True once the program answers the player again.
  std::function<bool(TMonkeyProcess&)> Answers;
};
void PrintTo(const DeadEndCase& c, std::ostream* out) { *out << c.Name; }

void RunFrames(TMonkeyProcess& p, int frames) {
  for (int i = 0; i < frames && !p.Form.Closed(); ++i) {
    p.Eng.AdvanceClock(13);
    p.Host.RunOnce();
  }
}

// The last life lost with no record, `frames` frames before the maximise.
std::function<void(TMonkeyProcess&)> LoseLastLife(int frames) {
  return [frames](TMonkeyProcess& p) {
    p.Eng.TapKey(28);  // new game
    RunFrames(p, 2);
    p.Form.Game->Stopped = true;
    p.Eng.iSpriteShow(p.Form.GameOverSprite);
    p.Form.Timer6.SetEnabled(true, p.Eng.TickCount());
    RunFrames(p, frames);
  };
}
bool LeftTheGameOver(TMonkeyProcess& p) {
  return p.Form.GameState != GS::GameOver && !(p.Form.GameState == GS::Playing && p.Form.Game->Stopped);
}

const DeadEndCase kCases[] = {
    {"PromotionScreen", [](TMonkeyProcess& p) { p.Form.OpenPromotionScreen(); },
     [](TMonkeyProcess& p) { return p.Form.GameState != GS::ExitPromo || p.Form.ShareScreen != nullptr; }},
    {"WaitingForTheScoreServer",
     [](TMonkeyProcess& p) {
       p.Form.GameState = GS::Submitting;
       p.Form.ExitMenu->Show();
     },
     [](TMonkeyProcess& p) { return p.Form.GameState != GS::Submitting || p.Form.ConnThrd != nullptr; }},
    {"GameOverPictureInPlay", LoseLastLife(10), LeftTheGameOver},
    {"GameOverPicture", LoseLastLife(100), LeftTheGameOver},
};

class RestartDeadEndTest : public ::testing::TestWithParam<DeadEndCase> {};

TEST_P(RestartDeadEndTest, TheRestartedProgramAnswersAgain) {
  TTempFolder dir;
  auto program = std::make_unique<TMonkeyProcess>(dir.Path(), 1);
  program->Form.FormCreate();
  RunFrames(*program, 3);
  GetParam().Reach(*program);
  program->Eng.QueueWindowEvent(WindowEvent::Maximise);
  RunFrames(*program, 20);
  if (program->Form.Closed()) {
    ASSERT_TRUE(program->Form.RelaunchRequested);
    program.reset();
    program = std::make_unique<TMonkeyProcess>(dir.Path(), 2);
    program->Form.FormCreate();
  }
  RunFrames(*program, 5 * 75);  // five seconds
  EXPECT_TRUE(GetParam().Answers(*program)) << "stuck in state " << int(program->Form.GameState);
}

INSTANTIATE_TEST_SUITE_P(Screens, RestartDeadEndTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
