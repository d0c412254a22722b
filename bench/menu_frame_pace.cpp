// Runs the game as the player starts it, on the menu backdrop, for a few
// seconds and reports: the time from start to the first picture and to the
// first frame of the frame loop, and the interval between presented frames
// (median, 99th percentile, worst). Usage: kelvaro-bench [seconds]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/host.h"
#include "engine/shell.h"
#include "online/http_client.h"
#include "platform/openmpt_module_player.h"
#include "platform/program_location.h"
#include "platform/sdl_engine.h"
#include "shell/main_form.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

class NoNetwork final : public HttpClient {
 public:
  std::optional<std::string> Get(const std::string&) override { return std::nullopt; }
};

// The form's callbacks, passed through, with the run cut short after a while
// and each presented picture timed.
class TimedRun final : public EngineCallbacks {
 public:
  TimedRun(TMainForm& form, Clock::duration length) : form_(form), length_(length) {}

  void EngineInit() override { form_.EngineInit(); }
  void EngineRun() override {
    form_.EngineRun();
    frameDrawn_ = true;  // the next picture is this frame's
  }
  void EngineExit() override { form_.EngineExit(); }
  void OnWindowEvent(WindowEvent event) override { form_.OnWindowEvent(event); }
  void PollTimers(uint32_t nowMs) override { form_.PollTimers(nowMs); }
  bool Closed() const override {
    return form_.Closed() || (!frames_.empty() && Clock::now() - frames_.front() >= length_);
  }

  void Presented() {
    const auto now = Clock::now();
    if (!firstPicture_) firstPicture_ = now;
    if (frameDrawn_) frames_.push_back(now);
    frameDrawn_ = false;
  }

  std::optional<Clock::time_point> FirstPicture() const { return firstPicture_; }
  const std::vector<Clock::time_point>& Frames() const { return frames_; }

 private:
  TMainForm& form_;
  Clock::duration length_;
  bool frameDrawn_ = false;
  std::optional<Clock::time_point> firstPicture_;
  std::vector<Clock::time_point> frames_;
};

double Percentile(const std::vector<double>& sorted, double fraction) {
  const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = Clock::now();
  const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 5.0;

  TProgramFolder folder(ProgramDirectory());
  SdlEngine engine(folder);
  OpenMptModulePlayer player;
  RecordingShell desktop;
  NoNetwork http;
  TMainForm form(TFormServices{engine, player, desktop, http}, folder, 1);
  TimedRun run(form, std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
  TEngineHost host(engine, run);
  form.AttachHost(host);
  engine.SetPresentListener([&] { run.Presented(); });

  form.FormCreate();
  if (form.EngineStartFailed) {
    std::fprintf(stderr, "kelvaro-bench: %s\n", engine.StartError().c_str());
    return 1;
  }
  host.Run();
  engine.Shutdown();

  const auto& frames = run.Frames();
  if (!run.FirstPicture() || frames.size() < 3) {
    std::fprintf(stderr, "kelvaro-bench: too few frames were drawn (%zu)\n", frames.size());
    return 1;
  }
  // The first second warms up (the music starts, caches fill); it is timed
  // for the start-up figures only.
  std::vector<double> intervals;
  for (size_t i = 1; i < frames.size(); ++i)
    if (frames[i] - frames.front() > std::chrono::seconds(1))
      intervals.push_back(Milliseconds(frames[i] - frames[i - 1]));
  std::sort(intervals.begin(), intervals.end());
  if (intervals.empty()) intervals.push_back(Milliseconds(frames.back() - frames.front()));

  const double median = Percentile(intervals, 0.5);
  std::printf("first picture (loading screen): %.3f s\n", Milliseconds(*run.FirstPicture() - start) / 1000);
  std::printf("first frame of the menu:        %.3f s\n", Milliseconds(frames.front() - start) / 1000);
  std::printf("frames timed:                   %zu\n", intervals.size());
  std::printf("frame interval median:          %.2f ms (%.1f frames a second)\n", median, 1000 / median);
  std::printf("frame interval 99th percentile: %.2f ms\n", Percentile(intervals, 0.99));
  std::printf("frame interval worst:           %.2f ms\n", intervals.back());
  return 0;
}
