// Running frames: `wait` counts unscaled time, `frames` counts frames, `waitfor` stops as soon as
// its expectation holds and fails when the time runs out.
#include <gtest/gtest.h>

#include "script_fixture.h"

namespace script_test {
namespace {

using TimeTest = ScriptTest;

TEST_F(TimeTest, WaitRunsFramesOfTheFixedTime) {
  run("launch\nwait 1\n");
  EXPECT_EQ(host.frameCount, 60);
  EXPECT_NEAR(world.time(), 1.0, 1e-6);
}

TEST_F(TimeTest, WaitHonoursTheGivenFrameTime) {
  engine::ScenarioRunner runner(host, out, 0.1);
  runner.runText("launch\nwait 0.5\nframes 3\n", "t.scn");
  EXPECT_EQ(host.frameCount, 8);
}

TEST_F(TimeTest, WaitCountsUnscaledTimeWhileTheGameIsFrozen) {
  run("launch\ncall Probe.Freeze\nwait 2\n");
  EXPECT_EQ(host.frameCount, 120);
  EXPECT_DOUBLE_EQ(world.time(), 0.0);
}

TEST_F(TimeTest, WaitforStopsOnceItsExpectationHolds) {
  auto r = run("launch 1\nwaitfor 5 visible #Gate true\n");
  EXPECT_EQ(r.passed, 1) << printed();
  // The gate opens half a second after the opener starts.
  EXPECT_GE(host.frameCount, 30);
  EXPECT_LE(host.frameCount, 33);
}

TEST_F(TimeTest, WaitforThatHoldsAlreadyRunsNoFrame) {
  auto r = run("launch\nwaitfor 5 expect scene 0\n");
  EXPECT_EQ(r.passed, 1);
  EXPECT_EQ(host.frameCount, 0);
}

TEST_F(TimeTest, WaitforTimesOutAndFails) {
  auto r = run("launch 1\nwaitfor 0.2 visible #Gate true\nexpect scene 1\n");
  EXPECT_EQ(r.failed, 1);
  EXPECT_EQ(r.passed, 1);
  EXPECT_EQ(host.frameCount, 12);
  EXPECT_NE(printed().find("FAIL t.scn:2: expected #Gate visible true within 0.2 s, got false"),
            std::string::npos)
      << printed();
}

TEST_F(TimeTest, WaitforSeesASceneLoadTakeEffect) {
  auto r = run("launch\nload 1\nexpect scene 0\nwaitfor 1 scene 1\n");
  EXPECT_EQ(r.failed, 0) << printed();
  EXPECT_EQ(host.frameCount, 1);
}

}  // namespace
}  // namespace script_test
