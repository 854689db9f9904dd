// Pacing the windowed frames: the rest of each frame's share is slept away, a late frame does not
// make the next ones rush, and a swap that waited for the display is left alone.
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using engine::FramePacer;

TEST(FramePacer, SleepsTheRestOfEachFrameSoTheRateHolds) {
  FramePacer pacer(50);  // 20 ms a frame
  double now = 10.0;
  double total = 0;
  for (int i = 0; i < 100; ++i) {
    now += 0.005;  // 5 ms of work and an instant swap
    double sleep = pacer.afterFrame(now, 0.0001);
    EXPECT_GE(sleep, 0);
    now += sleep;
    total += sleep;
  }
  // 100 frames at 50 a second take 2 s, whatever each one's work took.
  EXPECT_NEAR(now - 10.0, 2.0, 0.021);
  EXPECT_NEAR(total, 100 * 0.015, 0.021);
}

TEST(FramePacer, ALateFrameStartsTheCountAfreshInsteadOfRushing) {
  FramePacer pacer(50);
  double now = 0;
  now += pacer.afterFrame(now, 0);
  now += 0.5;  // a scene load held this frame up for half a second
  EXPECT_NEAR(pacer.afterFrame(now, 0), 0.02, 1e-9);
  now += 0.02 + 0.005;
  EXPECT_NEAR(pacer.afterFrame(now, 0), 0.015, 1e-9);
}

TEST(FramePacer, ASwapThatWaitedForTheDisplayIsNotSleptOnTopOf) {
  FramePacer pacer(60);
  EXPECT_EQ(pacer.afterFrame(1.0, 0.014), 0);
  EXPECT_EQ(pacer.afterFrame(1.016, 0.015), 0);
}

TEST(FramePacer, NoRateMeansNoSleep) {
  FramePacer pacer(0);
  EXPECT_EQ(pacer.afterFrame(1.0, 0), 0);
  pacer.setRate(-5);
  EXPECT_EQ(pacer.afterFrame(2.0, 0), 0);
}

}  // namespace
