// Pictures kept at the size they are seen at must look as the full-size
// pictures drawn scaled did: the main menu, a help page and the first level
// of one seed, from the real game in a window, side by side with the same
// screens of a run that keeps every picture at its file's size.
#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/game_window.h"
#include "support/temp_folder.h"

namespace {

// How sharp a rectangle of a picture is: the sum of the colour steps between
// neighbouring pixels. A picture drawn from too small a texture loses it.
double EdgeEnergy(const TShot& shot, int x0, int y0, int x1, int y1) {
  double energy = 0;
  for (int y = y0; y + 1 < y1; ++y)
    for (int x = x0; x + 1 < x1; ++x) {
      const uint8_t *p = shot.At(x, y), *right = shot.At(x + 1, y), *below = shot.At(x, y + 1);
      for (int c = 0; c < 3; ++c) energy += std::abs(p[c] - right[c]) + std::abs(p[c] - below[c]);
    }
  return energy;
}

struct TScreens {
  TShot Menu, Help, Level;
};

// The screens of one run; `tag` names its shots.
TScreens Visit(const std::string& tag, const std::vector<std::string>& environment) {
  TTempFolder folder;
  TGameWindow game(folder.Path(), KELVARO_GUI_SHOTS);
  TScreens screens;
  std::vector<std::string> settings = environment;
  settings.push_back("KELVARO_SEED=97");
  EXPECT_TRUE(game.Start(settings)) << game.Output();
  game.PointerAway();
  TShot previous;
  screens.Menu = game.WaitFor(tag + "-menu", [&](const TShot& s) {
    const bool settled = Difference(previous, s) < 0.02;
    previous = s;
    return settled && MenuBannerShown(s);
  });
  game.Keys("Down Down Down Return");
  screens.Help = game.WaitFor(tag + "-help", [&](const TShot& s) {
    const bool settled = Difference(previous, s) < 0.005 && Difference(screens.Menu, s) > 0.3;
    previous = s;
    return settled;
  });
  game.Keys("Escape");
  game.WaitFor(tag + "-menu-again", [&](const TShot& s) { return Difference(screens.Menu, s) < 0.08; });
  game.Keys("Up Up Up Return");
  // The level once the saucer has landed and the hero stands beside it.
  screens.Level = game.WaitFor(tag + "-level", [&](const TShot& s) {
    const bool settled = ScoreLineShown(s) && Difference(previous, s) < 0.01;
    previous = s;
    return settled;
  });
  return screens;
}

TEST(PicturesAtTheirSeenSize, LookAsTheFullSizePicturesDid) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "run under xvfb-run";
  const TScreens full = Visit("full", {"KELVARO_FULL_SIZE_PICTURES=1"});
  const TScreens seen = Visit("seen", {});
  ASSERT_TRUE(full.Level.Valid() && seen.Level.Valid());
  // Shrinking averages where drawing a larger picture smaller picked single
  // pixels: edges may change by a shade, nothing more, and the pictures keep
  // their sharpness. The menu's banner animates, so its row is left out; in
  // the level, platforms and creatures move, so it is allowed more.
  struct Case {
    const char* Screen;
    const TShot& Full;
    const TShot& Seen;
    int X0, Y0, X1, Y1;
    double Most, Sharpness;
  } cases[] = {
      {"menu", full.Menu, seen.Menu, 0, 130, 800, 600, 0.05, 0.1},
      {"help page", full.Help, seen.Help, 150, 130, 650, 520, 0.09, 0.1},
      {"level", full.Level, seen.Level, 0, 0, 800, 600, 0.15, 0.25},
  };
  for (const Case& c : cases) {
    const double difference = Difference(c.Full, c.Seen, c.X0, c.Y0, c.X1, c.Y1);
    const double sharpness = EdgeEnergy(c.Seen, c.X0, c.Y0, c.X1, c.Y1) / EdgeEnergy(c.Full, c.X0, c.Y0, c.X1, c.Y1);
    std::printf("%s: %.4f of the pixels differ clearly; sharpness %.3f of the full-size pictures'\n", c.Screen,
                difference, sharpness);
    EXPECT_LT(difference, c.Most) << c.Screen;
    EXPECT_NEAR(sharpness, 1, c.Sharpness) << c.Screen;
  }
}

}  // namespace
