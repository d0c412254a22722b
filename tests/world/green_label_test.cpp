/*
 * Checks the green banner made on the test game's form: it starts on key 1000030 at scale 25.6 and
 * height 9, steps one picture per update once more than 70 ms has passed, and wraps after the
 * sixteenth.
 */
#include <gtest/gtest.h>

#include "world/green_label.h"
#include "world/world_fixture.h"

namespace {

using GreenLabel = WorldTest;

TEST_F(GreenLabel, CyclesSixteenPicturesEverySeventyMilliseconds) {
  TGreenLabel label(g.Form);
  label.Init();
  const auto* sprite = g.Eng.FindSprite(label.Sprite);
  auto key = [&] { return g.Eng.FindTexture(sprite->Texture)->Key; };
  EXPECT_EQ(key(), 1000030);
  EXPECT_FLOAT_EQ(sprite->Scale.x, 25.6f);
  EXPECT_FLOAT_EQ(sprite->Location.y, 9);

  label.Update();  // the first change is due at once
  EXPECT_EQ(key(), 1000031);
  g.Eng.AdvanceClock(70);
  label.Update();
  EXPECT_EQ(key(), 1000031);
  // Pass `step` shows picture step, so key 1000029 + step.
  for (int32_t step = 3; step <= 16; ++step) {
    g.Eng.AdvanceClock(71);
    label.Update();
    EXPECT_EQ(key(), 1000029 + step);
  }
  g.Eng.AdvanceClock(71);
  label.Update();
  EXPECT_EQ(label.Frame, 1);
  EXPECT_EQ(key(), 1000030);
}

}  // namespace
