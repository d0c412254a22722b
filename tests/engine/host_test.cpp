/*
 * Tests the engine host and its timer. The host drives a form's callbacks over a headless engine,
 * and the test records their order as letters. The timer fires on a fixed interval only while it
 * is enabled.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/headless_engine.h"
#include "engine/host.h"
#include "engine/host_timer.h"

namespace {
struct RecordingForm : EngineCallbacks {
  std::string log;
  bool closed = false;
  void EngineInit() override { log += "I"; }
  void EngineRun() override { log += "R"; }
  void EngineExit() override { log += "X"; }
  void OnWindowEvent(WindowEvent) override { log += "E"; }
  void PollTimers(uint32_t) override { log += "t"; }
  bool Closed() const override { return closed; }
};
}  // namespace

TEST(EngineHost, InitOnceThenRunEachFrameThenExitOnce) {
  HeadlessEngine eng;
  RecordingForm form;
  TEngineHost host(eng, form);
  host.RunOnce();
  EXPECT_EQ(form.log, "t") << "no frames before the engine starts";
  ASSERT_TRUE(host.StartEngine({}));
  eng.QueueWindowEvent(WindowEvent::Minimise);
  host.RunOnce();
  host.RunOnce();
  eng.iExit();
  host.RunOnce();
  host.RunOnce();
  // Each RunOnce polls timers. The first frame after start gives E, t, I, R; the next gives t, R;
  // after iExit one frame gives t, X; the last gives only t.
  EXPECT_EQ(form.log, "tEtIRtRtXt");
}

TEST(HostTimer, FiresAfterItsIntervalAndOnlyWhileEnabled) {
  int fired = 0;
  THostTimer timer(100, [&] { fired++; });
  timer.Poll(1000);
  EXPECT_EQ(fired, 0);
  timer.SetEnabled(true, 1000);
  timer.SetEnabled(true, 1050);  // already running: the interval is not restarted
  timer.Poll(1099);
  EXPECT_EQ(fired, 0);
  timer.Poll(1100);
  // The first firing comes at 1100, one interval after the first enable at 1000; the second enable
  // at 1050 did not move it.
  EXPECT_EQ(fired, 1);
  timer.Poll(1150);
  EXPECT_EQ(fired, 1);
  timer.Poll(1200);
  // The next firing is at 1200, one interval after the last, not one interval after the poll at
  // 1150.
  EXPECT_EQ(fired, 2);
  timer.SetEnabled(false, 1200);
  timer.Poll(5000);
  EXPECT_EQ(fired, 2);
}
