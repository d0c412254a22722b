// A level from the UFO's descent to its end: completion, time-up with lives
// to spare and on the last life, and the rewind after a lost life.
#include <gtest/gtest.h>

#include "engine/cp866.h"
#include "hero/hero.h"
#include "session/game.h"
#include "session_helpers.h"
#include "world/enemy.h"
#include "world/freak.h"
#include "world/platform.h"

namespace GS = GameStates;

namespace {

// How many times the sound has been started so far.
int Starts(TTestGame& g, int32_t sound) { return g.Eng.FindSound(sound)->Starts; }

TEST(LevelFlow, TheIntroLandsTheUfoAndWalksTheHeroOut) {
  TTestGame g(21);
  StartNewGame(g);
  TGame& game = g.Game();
  const THero& hero = *game.Hero;
  EXPECT_EQ(game.GetLevel(), 1);
  EXPECT_EQ(hero.ScrollLimit, 800);
  // Level 1's time is 20 × 1.5 + 40 = 70.
  EXPECT_EQ(game.TimeLeft, 20.0L * 1.5L + 40);
  EXPECT_FALSE(g.Eng.FindSprite(hero.Sprite)->Shown) << "the hero is still inside the UFO";

  g.RunFrames(160);
  EXPECT_EQ(game.UfoCounter, 0);
  EXPECT_EQ(g.Eng.FindSprite(game.UfoSprite)->Location.y, -7);
  // The camera rises 0.00859375 per frame of descent, so 160 frames give 1.375.
  EXPECT_NEAR(g.Eng.CameraLocation().y, 160 * 0.00859375, 1e-4) << "the camera rises with the descent";
  EXPECT_FALSE(g.Eng.FindSprite(hero.Sprite)->Shown);

  const extended startX = hero.X;
  // RunIntro takes 42 frames, 40 of them walking. At 0.06 per frame the hero moves 2.4.
  EXPECT_EQ(RunIntro(g), 1 + 40 + 1);
  EXPECT_NEAR(static_cast<double>(hero.X - startX), 40 * 0.06, 1e-9);
  EXPECT_TRUE(g.Eng.FindSprite(hero.Sprite)->Shown);
  EXPECT_FALSE(hero.Walking);
  EXPECT_EQ(g.Eng.FindSprite(game.UfoSprite)->Priority, 2);
  EXPECT_EQ(g.Eng.CameraLocation().y, 0);
  EXPECT_EQ(game.TimeLeft, 70) << "the level time stands still during the intro";
}

TEST(LevelFlow, ALevelWithNoCreatureCompletesAfterTheIntro) {
  TTestGame g(22);
  StartNewGame(g);
  TGame& game = g.Game();
  // With no creatures, the level is done on the very first frame, while the intro is still
  // running.
  game.Freaks.clear();

  g.RunFrames(1);
  EXPECT_TRUE(game.LevelDone) << "nothing left to rescue: done in the first frame";
  EXPECT_TRUE(game.Intro);
  EXPECT_EQ(Starts(g, game.LevelCompleteSound), 1);

  RunIntro(g);
  const std::string message = Cp866("УРОВЕНЬ ПРОЙДЕН!");
  EXPECT_FALSE(g.Eng.Printed(message)) << "the message waits for the intro";
  g.RunFrames(1);
  EXPECT_TRUE(g.Eng.Printed(message));
  // The frame that printed the message counts as the first, so 155 frames pass before level 2
  // starts.
  const int frames = 1 + RunWhile(
                             g, [&] { return game.GetLevel() == 1; }, 1000);
  EXPECT_EQ(frames, 155) << "154 frames of the message, then the next level";
  EXPECT_EQ(game.GetLevel(), 2);
  EXPECT_EQ(g.Form.GameState, GS::Playing);
  EXPECT_EQ(game.UfoCounter, 160);
  // Level 2's ScrollLimit is 400, half of level 1's 800.
  EXPECT_EQ(game.Hero->ScrollLimit, 400) << "level 2 is a narrow one";
  EXPECT_EQ(Starts(g, game.LevelCompleteSound), 1) << "the sound plays once per level";
  EXPECT_FALSE(game.Freaks.empty() && game.Enemies.empty());
}

// Runs out the level time right after the intro and waits for the message.
void RunOutOfTime(TTestGame& g) {
  // After the intro, 0.005 of time left runs out within one frame; the message appears on the next
  // frame.
  RunIntro(g);
  g.Game().TimeLeft = 0.005L;
  g.RunFrames(1);
  ASSERT_TRUE(g.Game().TimeUp);
  g.RunFrames(1);
  EXPECT_TRUE(g.Eng.Printed(Cp866("КОНЧИЛОСЬ ВРЕМЯ!")));
  // The extra 1 counts the frame that printed the message.
  const int shown = 1 + RunWhile(
                            g, [&] { return g.Game().TimeUp; }, 1000);
  EXPECT_EQ(shown, 155) << "154 frames of the message, then the outcome";
}

TEST(LevelFlow, TimeUpWithTwoLivesRebuildsTheSameLevelWithOneLife) {
  TTestGame g(23);
  StartNewGame(g);
  TGame& game = g.Game();
  game.SetLives(2);
  // Rebuilding must replace the platforms, so the first one's address has to change.
  const TPlatform* oldFirst = game.Platforms.front().get();
  RunOutOfTime(g);
  EXPECT_EQ(g.Form.GameState, GS::Playing);
  EXPECT_EQ(game.GetLevel(), 1);
  EXPECT_EQ(game.GetLives(), 1);
  EXPECT_EQ(game.UfoCounter, 160) << "a new level with its intro";
  EXPECT_EQ(game.TimeLeft, 70);
  EXPECT_FALSE(game.Stopped);
  EXPECT_NE(game.Platforms.front().get(), oldFirst);
}

TEST(LevelFlow, TimeUpOnTheLastLifeEndsTheGameWithLivesStillOne) {
  TTestGame g(24);
  StartNewGame(g);
  TGame& game = g.Game();
  game.SetLives(1);
  // On the last life the game stops, lives stay at 1, the game-over picture shows, Timer6 runs and
  // the level stays on screen.
  RunOutOfTime(g);
  EXPECT_TRUE(game.Stopped);
  EXPECT_EQ(game.GetLives(), 1);
  EXPECT_EQ(game.GetLevel(), 1);
  EXPECT_TRUE(g.Eng.FindSprite(g.Form.GameOverSprite)->Shown);
  EXPECT_EQ(g.Eng.FindSprite(game.Hero->Sprite)->Priority, 2);
  EXPECT_TRUE(g.Form.Timer6.Enabled());
  EXPECT_FALSE(game.Platforms.empty()) << "the level stays on screen behind the picture";
}

TEST(LevelFlow, ARewindOf800StepsTakes400FramesThenTheHeroWalksOutAgain) {
  TTestGame g(25);
  StartNewGame(g);
  TGame& game = g.Game();
  THero& hero = *game.Hero;
  RunIntro(g);
  // As after a fall at the far end of the field.
  for (int i = 0; i < 800; ++i) ScrollWorld(game, 1);
  hero.ScrollPos = 800;
  game.Rewinding = true;
  game.BurstPosition.x = 3;
  const extended firstX = game.Platforms.front()->X;

  EXPECT_EQ(RunWhile(g, [&] { return game.Rewinding; }), 400);
  EXPECT_EQ(hero.ScrollPos, 0);
  EXPECT_NEAR(static_cast<double>(game.Platforms.front()->X - firstX), 24, 1e-6);
  EXPECT_NEAR(game.Platforms.front()->X, -10, 1e-6) << "the field is back at its start";
  // The burst moves 0.0103125 per frame, so after 400 frames it sits at 3 − 4.125 = −1.125.
  EXPECT_NEAR(game.BurstPosition.x, 3 - 400 * 0.0103125, 1e-3) << "one burst step per frame";
  EXPECT_TRUE(game.Intro);
  EXPECT_EQ(RunIntro(g), 1 + 40 + 1) << "straight to the walk-out";
}

TEST(LevelFlow, TheClockBonusStopsTheLevelTime) {
  TTestGame g(26);
  StartNewGame(g);
  TGame& game = g.Game();
  RunIntro(g);
  // A freeze of 5 holds the clock for 385 frames, after which time drops on the next frame.
  game.ClockFreeze = 5;
  const extended before = game.TimeLeft;
  const int frozen = RunWhile(g, [&] { return game.ClockFreeze > 0; });
  EXPECT_EQ(frozen, 385);
  EXPECT_EQ(game.TimeLeft, before);
  g.RunFrames(1);
  EXPECT_LT(game.TimeLeft, before);
}

// The first picture of a level shows every platform's blocks in their row,
// the swinging ones too, though no platform has taken a step yet.
TEST(LevelFlow, TheFirstPictureOfALevelShowsEveryPlatformInPlace) {
  TTestGame g(27);
  StartNewGame(g);
  for (int level = 1; level <= 2; ++level) {
    SCOPED_TRACE(level);
    const TGame& game = g.Game();
    ASSERT_EQ(game.GetLevel(), level);
    for (const auto& platform : game.Platforms) {
      const int32_t count = platform->BlockCount();
      for (int32_t i = 0; i < count; ++i) {
        const Vec2f at = g.Eng.FindSprite(platform->Blocks[static_cast<size_t>(i)])->Location;
        // Block i of count sits at X + (i − (count − 1)/2) × 1.76. For example, 4 blocks lie at
        // −2.64, −0.88, 0.88 and 2.64 from the centre.
        EXPECT_NEAR(at.x, static_cast<double>(platform->X) + (i - (count - 1) / 2.0) * 1.76, 1e-4);
        EXPECT_NEAR(at.y, static_cast<double>(platform->Y), 1e-4);
      }
    }
    // The next level's first frame too.
    g.Game().LevelDone = true;
    // Forcing LevelDone with a zero timer moves on without waiting out the message.
    g.Game().LevelDoneTimer = 0;
    RunWhile(g, [&] { return g.Game().GetLevel() == level; }, 400);
  }
}

// A time freeze still running when the last life is lost stays with that
// game: the next new game's level time runs from its start.
TEST(LevelFlow, ANewGameStartsWithoutTheLastGamesTimeFreeze) {
  TTestGame g(28);
  StartNewGame(g);
  TGame& game = g.Game();
  game.SetLives(1);
  RunOutOfTime(g);
  ASSERT_TRUE(game.Stopped);
  // The freeze is set after the game has stopped, so only a reset on the new game can clear it.
  game.ClockFreeze = 5;  // a clock bonus taken just before
  // Waits at most 400 frames for the game-over timers to return to the menu.
  RunWhile(g, [&] { return g.Form.GameState != GS::MainMenu; }, 400);  // the game-over timers
  ASSERT_EQ(g.Form.GameState, GS::MainMenu);

  g.Eng.TapKey(EnterKey);  // a new game
  g.RunFrames(1);
  RunIntro(g);
  const extended before = game.TimeLeft;
  g.RunFrames(1);
  // After the intro, time must be falling again and no freeze may remain.
  EXPECT_LT(game.TimeLeft, before);
  EXPECT_LE(game.ClockFreeze, 0);
}

}  // namespace
