// The accelerometer reading turned into the lean the tilt steering reads, on a landscape screen.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.h"
#include "engine/platform/sdl_tilt.h"

namespace {

// Builds accelerometer readings from gravity split at known angles and checks that
// SdlTilt::rollFromAcceleration gives those angles back in degrees. Each RollCase is one row of
// the single parameterised test.
constexpr float kG = 9.80665f;

struct RollCase {
  const char* label;
  float x, y;
  bool flipped;
  float roll;
};

class RollFromAcceleration : public ::testing::TestWithParam<RollCase> {};

TEST_P(RollFromAcceleration, GivesTheLeanInDegrees) {
  const RollCase& c = GetParam();
  EXPECT_NEAR(engine::SdlTilt::rollFromAcceleration(c.x, c.y, c.flipped), c.roll, 0.01f) << c.label;
}

const float kCos30 = std::cos(30 * engine::kDegToRad), kSin30 = 0.5f;

// The last row reads only 0.5 and 0.3, far below gravity: their ratio alone would give about 31
// degrees, yet the lean must be 0.
INSTANTIATE_TEST_SUITE_P(
    Leans, RollFromAcceleration,
    ::testing::Values(RollCase{"Upright", kG, 0, false, 0},
                      RollCase{"LeanRight", kG* kCos30, kG* kSin30, false, 30},
                      RollCase{"LeanLeft", kG* kCos30, -kG* kSin30, false, -30},
                      RollCase{"FlippedLeanRight", -kG* kCos30, -kG* kSin30, true, 30},
                      RollCase{"LyingFlat", 0.5f, 0.3f, false, 0}));

}  // namespace
