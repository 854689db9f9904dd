// Frame time: capped at a third of a second before the time scale applies; unscaled time runs
// on at any scale.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/spy_fixture.h"

namespace core_test {
namespace {

// scaledDt is the delta expected per frame: the smaller of unscaledDt and 1/3, times scale.
// SlowMotionOfAStall caps 0.5 to 1/3, then halves it to 1/6.
struct ClockCase {
  const char* name;
  double unscaledDt;
  float scale;
  double scaledDt;
};

void PrintTo(const ClockCase& c, std::ostream* out) {
  *out << c.name;
}

class FrameTime : public SceneTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(FrameTime, ScaledFromTheCappedFrame) {
  const ClockCase& c = GetParam();
  world.setTimeScale(c.scale);
  Spy& a = spyObject("a");
  // No case expects a negative delta, so an Update that never ran fails the check below.
  double seenInUpdate = -1;
  a.on("Update", [&](Spy& s) { seenInUpdate = s.world().deltaTime(); });
  frames(3, c.unscaledDt);
  EXPECT_NEAR(world.deltaTime(), c.scaledDt, 1e-12);
  EXPECT_NEAR(seenInUpdate, c.scaledDt, 1e-12);
  EXPECT_NEAR(world.time(), 3 * c.scaledDt, 1e-12);
  EXPECT_NEAR(world.clock().unscaledDeltaTime, c.unscaledDt, 1e-12);
  EXPECT_NEAR(world.clock().unscaledTime, 3 * c.unscaledDt, 1e-12);
  EXPECT_EQ(world.frameCount(), 3u);
}

// The scales are exact as floats, which the 1e-12 tolerance needs: 0.1f is already about 1.5e-9
// away from 0.1.
INSTANTIATE_TEST_SUITE_P(Cases, FrameTime,
                         ::testing::Values(ClockCase{"Ordinary", 1.0 / 60, 1, 1.0 / 60},
                                           ClockCase{"StallIsCapped", 1.0, 1, 1.0 / 3},
                                           ClockCase{"CapComesBeforeScaling", 1.0, 2, 2.0 / 3},
                                           ClockCase{"SlowMotion", 0.1, 0.25f, 0.025},
                                           ClockCase{"SlowMotionOfAStall", 0.5, 0.5f, 1.0 / 6},
                                           ClockCase{"Frozen", 0.1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The scale is clamped when set, so it reads back as 0 and scaled time cannot run backwards.
// Unscaled time still gains 2 * 0.1 = 0.2.
TEST_F(SceneTest, NegativeTimeScaleMeansFrozen) {
  world.setTimeScale(-2);
  EXPECT_EQ(world.timeScale(), 0.0f);
  frames(2, 0.1);
  EXPECT_EQ(world.time(), 0.0);
  EXPECT_NEAR(world.clock().unscaledTime, 0.2, 1e-12);
}

// Only the delta is zero: Start and Update are still called, so code in Update must cope with a
// deltaTime of 0.
TEST_F(SceneTest, FrozenTimeStillRunsUpdate) {
  world.setTimeScale(0);
  Spy& a = spyObject("a");
  frames(3);
  EXPECT_EQ(a.count("Start"), 1);
  EXPECT_EQ(a.count("Update"), 3);
}

}  // namespace
}  // namespace core_test
