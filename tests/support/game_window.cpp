/*
 * Runs the game binary on the X display, finds its window and judges what it draws. Start copies
 * the binary into the test folder and launches it through TChildProcess. FollowRelaunch finds the
 * process that takes over after the game relaunches itself and points window_ at that process's
 * window. Take grabs the window's pixels, WaitFor polls Take until a condition holds, and
 * PictureOf samples the picture out of the window at 800 x 600, where the colour checks measure
 * shares of fixed regions. Keys, ClickAt and PointerAway send input through xdotool, and the
 * destructor ends the child and any successor and closes the display connection.
 */
#include "support/game_window.h"

#include "support/shell_command.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// A window that went away (the game ended) must fail the picture, not the test
// program: Xlib's own handler would exit.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

Display* AsDisplay(void* display) { return static_cast<Display*>(display); }

// Scales a masked colour field to 0 to 255. For mask 0xF800 the shift is 11 and the top value 31,
// so a field of 16 gives 16 * 255 / 31 = 131 and 31 gives 255. A zero mask gives 0.
uint8_t Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const unsigned long value = (pixel & mask) >> shift, top = mask >> shift;
  return static_cast<uint8_t>(value * 255 / top);
}

}  // namespace

bool TShot::Save(const fs::path& png) const {
  // An empty shot has nothing to write.
  if (Pixels.empty()) return false;
  const fs::path ppm = fs::path(png).replace_extension(".ppm");
  {
    std::ofstream out(ppm, std::ios::binary);
    // A binary PPM: the header gives the size and a maximum of 255, then the RGB bytes follow row
    // by row.
    out << "P6\n" << Width << ' ' << Height << "\n255\n";
    out.write(reinterpret_cast<const char*>(Pixels.data()), static_cast<std::streamsize>(Pixels.size()));
    if (!out) return false;
  }
  // ImageMagick's convert turns the PPM into the PNG; the PPM is removed whether or not that
  // succeeds, and the result reports only the conversion.
  const bool converted = RunShell("convert " + ShellQuote(ppm.string()) + " " + ShellQuote(png.string()) + " 2>/dev/null") == 0;
  std::error_code ec;
  fs::remove(ppm, ec);
  return converted;
}

double Difference(const TShot& a, const TShot& b) { return Difference(a, b, 0, 0, a.Width, a.Height); }

double Difference(const TShot& a, const TShot& b, int x0, int y0, int x1, int y1) {
  // An invalid shot or an empty region counts as entirely different, 1.
  if (!a.Valid() || !b.Valid() || x1 <= x0 || y1 <= y0) return 1;
  size_t differing = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint8_t *p = a.At(x, y), *q = b.At(x, y);
      int most = 0;
      for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(p[c] - q[c]));
      // A pixel differs when any channel is more than 32 apart. With 5 such pixels in a 10 x 10
      // region the result is 0.05.
      if (most > 32) ++differing;
    }
  return static_cast<double>(differing) / (static_cast<double>(x1 - x0) * (y1 - y0));
}

// Gives the fraction of the region's pixels that pick accepts, and 0 for an invalid shot or an
// empty region.
double Share(const TShot& shot, int x0, int y0, int x1, int y1, const std::function<bool(const uint8_t*)>& pick) {
  if (!shot.Valid()) return 0;
  int hits = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++all)
      if (pick(shot.At(x, y))) ++hits;
  return all == 0 ? 0 : static_cast<double>(hits) / all;
}

bool ScoreLineShown(const TShot& shot) {
  // Bright yellow (red and green above 215, blue below 90) must cover more than 1.5% of the strip
  // from 150 to 640 across and 26 to 50 down.
  return Share(shot, 150, 26, 640, 50, [](const uint8_t* p) { return p[0] > 215 && p[1] > 215 && p[2] < 90; }) > 0.015;
}

bool MenuBannerShown(const TShot& shot) {
  // Green pixels must cover more than 80% of the 40 x 30 patch.
  return Share(shot, 30, 45, 70, 75, [](const uint8_t* p) { return p[1] > 150 && p[0] < 140 && p[2] < 170; }) > 0.8;
}

bool PauseTextShown(const TShot& shot) {
  // The purple range must cover more than 2% of the 500 x 60 band.
  return Share(shot, 200, 270, 700, 330, [](const uint8_t* p) {
           return p[0] > 120 && p[0] < 210 && p[1] < 90 && p[2] > 110 && p[2] < 190;
         }) > 0.02;
}

namespace {

// Where the 800 x 600 picture lies in a window of the given size.
struct TPictureArea {
  int Left, Top, Width, Height;
};
// A window wider than 4:3 keeps the full height with bars at the sides; any other window keeps the
// full width with bars above and below. A 1280 x 720 window gives a 960-wide area from x = 160,
// and an 800 x 800 window a 600-high area from y = 100.
TPictureArea PictureArea(int width, int height) {
  if (width * 600 > height * 800) {
    const int w = height * 800 / 600;
    return {(width - w) / 2, 0, w, height};
  }
  const int h = width * 600 / 800;
  return {0, (height - h) / 2, width, h};
}

}  // namespace

TShot PictureOf(const TShot& window) {
  // A shot that is already valid, or empty, is returned unchanged.
  if (window.Valid() || window.Pixels.empty()) return window;
  const TPictureArea area = PictureArea(window.Width, window.Height);
  TShot picture;
  picture.Width = 800;
  picture.Height = 600;
  picture.Pixels.resize(800 * 600 * 3);
  uint8_t* to = picture.Pixels.data();
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x, to += 3) {
      // Nearest-neighbour sampling: in a 960-wide area starting at 160, picture column 400 reads
      // window column 160 + 480 = 640.
      const uint8_t* from = window.At(area.Left + x * area.Width / 800, area.Top + y * area.Height / 600);
      std::copy(from, from + 3, to);
    }
  return picture;
}

bool LetterboxBarsBlack(const TShot& window) {
  if (window.Pixels.empty()) return false;
  const TPictureArea area = PictureArea(window.Width, window.Height);
  auto dark = [](const uint8_t* p) { return p[0] < 8 && p[1] < 8 && p[2] < 8; };
  size_t bars = 0, black = 0;
  for (int y = 0; y < window.Height; ++y)
    for (int x = 0; x < window.Width; ++x) {
      // Pixels inside the picture area are skipped, so only the bars are counted.
      if (x >= area.Left && x < area.Left + area.Width && y >= area.Top && y < area.Top + area.Height) continue;
      ++bars;
      if (dark(window.At(x, y))) ++black;
    }
  // A window of exactly 4:3 has no bars and therefore fails this check.
  return bars > 0 && black == bars;
}

bool FrameInTheMiddle(const TShot& shot) {
  // Near-white pixels must cover more than 60% of the 200 x 80 block in the middle of the picture.
  return Share(shot, 300, 260, 500, 340, [](const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }) > 0.6;
}

TGameWindow::TGameWindow(fs::path folder, fs::path shots) : folder_(std::move(folder)), shots_(std::move(shots)) {
  // The folder for saved shots is made at once, so WaitFor can save into it.
  fs::create_directories(shots_);
}

TGameWindow::~TGameWindow() {
  process_.Stop();
  if (relaunched_ > 0) {
    // Not this process's child: ended by its id, and reaped by whoever adopted it.
    kill(relaunched_, SIGTERM);
    // The successor gets up to 20 polls of 100 ms to end after SIGTERM, and is then sent SIGKILL
    // whether or not it is still there.
    for (int i = 0; i < 20 && kill(relaunched_, 0) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(relaunched_, SIGKILL);
  }
  if (display_) XCloseDisplay(AsDisplay(display_));
}

bool TGameWindow::Start(const std::vector<std::string>& environment) {
  // The binary is copied into the test folder, which lets FollowRelaunch recognise the successor
  // by the executable path in /proc.
  const fs::path game = folder_ / "kelvaro";
  std::error_code ec;
  fs::copy_file(KELVARO_BINARY, game, fs::copy_options::overwrite_existing, ec);
  // SDL gets the dummy audio driver. Entries in environment come later, and TChildProcess::Start
  // lets a later entry replace an earlier one of the same name.
  std::vector<std::string> variables{"SDL_AUDIODRIVER=dummy"};
  variables.insert(variables.end(), environment.begin(), environment.end());
  if (ec || !process_.Start(game, {}, folder_, variables, folder_ / "game.out")) return false;

  // The window must exist before the display is opened, and Start fails if it does not appear.
  if (!FindWindowOf(process_.Pid())) return false;
  XSetErrorHandler(IgnoreXError);
  display_ = XOpenDisplay(nullptr);
  return display_ != nullptr;
}

bool TGameWindow::FindWindowOf(pid_t pid) {
  // Found by its process: xdotool's name search misses non-Latin titles.
  const fs::path found = folder_ / "window";
  // --sync waits until the process has a window, and timeout stops the wait after 30 seconds; the
  // ids are written to a file.
  if (RunShell("timeout 30 xdotool search --sync --pid " + std::to_string(pid) + " >" + ShellQuote(found.string())) != 0)
    return false;
  window_ = ReadWholeFile(found);
  // Only the first id is kept when xdotool lists more than one window.
  window_ = window_.substr(0, window_.find('\n'));
  return !window_.empty();
}

bool TGameWindow::FollowRelaunch(double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  auto alive = [](pid_t pid) { return fs::exists("/proc/" + std::to_string(pid) + "/exe"); };
  // The process to wait out is the latest successor, or the original child if there has been no
  // relaunch.
  const pid_t old = relaunched_ > 0 ? relaunched_ : process_.Pid();
  if (relaunched_ == 0) {
    // The original child can be reaped with WaitForExit; a successor is not this process's child,
    // so its end is detected by polling /proc.
    if (!process_.WaitForExit(seconds)) return false;
  } else {
    while (alive(old) && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // The successor runs this folder's copy of the game.
  const fs::path game = fs::canonical(folder_ / "kelvaro");
  while (Clock::now() < end) {
    for (const auto& entry : fs::directory_iterator("/proc")) {
      const std::string name = entry.path().filename().string();
      // Only entries of /proc made entirely of digits are processes.
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      const pid_t pid = static_cast<pid_t>(std::stol(name));
      std::error_code ec;
      // The successor is any process other than the old one running this folder's copy of the
      // game; an unreadable link is skipped.
      if (pid != old && fs::read_symlink(entry.path() / "exe", ec) == game && !ec) {
        relaunched_ = pid;
        return FindWindowOf(pid);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

std::string TGameWindow::Output() const { return ReadWholeFile(folder_ / "game.out"); }

TShot TGameWindow::Take() const {
  TShot shot;
  if (!display_) return shot;
  Display* display = AsDisplay(display_);
  const ::Window window = std::strtoul(window_.c_str(), nullptr, 10);
  XWindowAttributes attributes;
  // A window that is not viewable, such as one that is minimised, gives an empty shot.
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return shot;
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return shot;
  shot.Width = image->width;
  shot.Height = image->height;
  shot.Pixels.resize(static_cast<size_t>(shot.Width) * shot.Height * 3);
  uint8_t* to = shot.Pixels.data();
  // Xvfb's usual 24-bit depth is read directly: polling for a frame must be quick.
  const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xFF0000 &&
                      image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
  for (int y = 0; y < shot.Height; ++y) {
    // Rows are bytes_per_line apart, which can be more than width times 4.
    const auto* row = reinterpret_cast<const uint8_t*>(image->data) + static_cast<size_t>(y) * image->bytes_per_line;
    for (int x = 0; x < shot.Width; ++x) {
      if (direct) {
        *to++ = row[x * 4 + 2];
        *to++ = row[x * 4 + 1];
        *to++ = row[x * 4];
        continue;
      }
      const unsigned long pixel = XGetPixel(image, x, y);
      *to++ = Channel(pixel, image->red_mask);
      *to++ = Channel(pixel, image->green_mask);
      *to++ = Channel(pixel, image->blue_mask);
    }
  }
  XDestroyImage(image);
  return shot;
}

TShot TGameWindow::WaitFor(const std::string& name, const std::function<bool(const TShot&)>& ready, double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  TShot shot;
  TShot picture;
  do {
    // Each pass waits 100 ms before taking a shot, so even a condition that already holds is
    // checked only after that wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    shot = Take();
    picture = PictureOf(shot);
  } while (!(picture.Valid() && ready(picture)) && Clock::now() < end);
  // The raw window shot of the last pass is saved under the given name whether or not the
  // condition held. The caller must test the returned picture itself, because a timeout also
  // returns it.
  shot.Save(shots_ / (name + ".png"));
  return picture;
}

void TGameWindow::Keys(const std::string& keys, int delayMs) const {
  // The window is focused and the focus awaited before the keys are sent, with delayMs between
  // keys.
  Xdotool("windowfocus --sync " + window_ + " key --delay " + std::to_string(delayMs) + " " + keys);
}

// xdotool's error output is discarded and its exit status ignored, so a failed command goes
// unreported.
void TGameWindow::Xdotool(const std::string& chain) const { RunShell("xdotool " + chain + " 2>/dev/null"); }

void TGameWindow::ClickAt(int x, int y) const {
  // The coordinates are relative to the game window, and the 0.2-second pause comes before the
  // click.
  Xdotool("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y) +
          " sleep 0.2 click 1");
}

// The pointer is moved to the fixed screen point (1000, 740).
void TGameWindow::PointerAway() const { Xdotool("mousemove 1000 740"); }
