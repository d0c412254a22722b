#pragma once
// The built game in a real window (under Xvfb), met as a player meets it: a
// copy of the executable in its own program folder, seen through pictures of
// its window and driven by keys and the pointer through xdotool.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"

// One picture of the window, RGB.
struct TShot {
  int Width = 0, Height = 0;
  std::vector<uint8_t> Pixels;

  bool Valid() const { return Width == 800 && Height == 600; }
  const uint8_t* At(int x, int y) const { return Pixels.data() + (static_cast<size_t>(y) * Width + x) * 3; }
  // Writes the picture as a PNG (through ImageMagick); false when that failed.
  bool Save(const std::filesystem::path& png) const;
};

// The game's 800 x 600 picture in a picture of its window: the window's own
// at 800 x 600; from a larger window (full screen, resized) the letterboxed
// picture in its middle, scaled back to 800 x 600.
TShot PictureOf(const TShot& window);
// The bars beside or above and below a picture scaled into a window of
// another shape are black.
bool LetterboxBarsBlack(const TShot& window);

// The share of pixels (0..1) that differ clearly between two pictures, in
// all of them or in a rectangle; 1 when either is not a picture of the window.
double Difference(const TShot& a, const TShot& b);
double Difference(const TShot& a, const TShot& b, int x0, int y0, int x1, int y1);
// The share of pixels in a rectangle for which `pick` holds.
double Share(const TShot& shot, int x0, int y0, int x1, int y1,
             const std::function<bool(const uint8_t* rgb)>& pick);

// What the game's pictures show.
// The yellow score and level line of a game in progress.
bool ScoreLineShown(const TShot& shot);
// The green banner of the menus, at its left end where no frame covers it.
bool MenuBannerShown(const TShot& shot);
// A framed screen or a dialog over the middle of the picture.
bool FrameInTheMiddle(const TShot& shot);
// The purple "П А У З А" over a paused game.
bool PauseTextShown(const TShot& shot);

class TGameWindow {
 public:
  // The game runs from `folder` (which holds, or links to, its data); the
  // pictures kept by WaitFor go to `shots`.
  TGameWindow(std::filesystem::path folder, std::filesystem::path shots);
  ~TGameWindow();
  TGameWindow(const TGameWindow&) = delete;
  TGameWindow& operator=(const TGameWindow&) = delete;

  // Copies the built game into the folder and starts it with the audio
  // driver "dummy" and `environment` ("NAME=value") added; true once its
  // window is there.
  bool Start(const std::vector<std::string>& environment = {});
  // What the game wrote to its standard output and error.
  std::string Output() const;
  const std::string& Window() const { return window_; }

  // A picture of the whole window, whatever its size.
  TShot Take() const;
  // The game's pictures (PictureOf the window's) until `ready` holds for one
  // (slow machines take seconds for the first drawing of a screen) or
  // `seconds` pass; the window's last picture is kept as `<shots>/<name>.png`
  // and the game's picture in it returned.
  TShot WaitFor(const std::string& name, const std::function<bool(const TShot&)>& ready, double seconds = 20);

  // xdotool key names, pressed one after another with the window focused.
  void Keys(const std::string& keys, int delayMs = 150) const;
  // A whole xdotool command chain ("keydown Right sleep 0.5 keyup Right").
  void Xdotool(const std::string& chain) const;
  // Moves the pointer to a point of the picture (800 x 600) and clicks there.
  void ClickAt(int x, int y) const;
  // Moves the pointer out of the window, where it touches no menu.
  void PointerAway() const;

  // The exit status once the game has ended on its own within `seconds`.
  std::optional<int> WaitForExit(double seconds) { return process_.WaitForExit(seconds); }

  // After the game restarted itself: waits until the running program has
  // ended and its successor (the same executable, started anew) has a
  // window, and follows that one from now on. False when none came within
  // `seconds`.
  bool FollowRelaunch(double seconds = 60);

 private:
  bool FindWindowOf(pid_t pid);

  std::filesystem::path folder_, shots_;
  TChildProcess process_;
  pid_t relaunched_ = 0;  // the program's successor, once it relaunched itself
  std::string window_;
  void* display_ = nullptr;  // the X display, opened at Start
};
