/*
 * Drives a simulated truck with fixed inputs and checks where it ends up, how fast it goes and
 * whether it stays upright. Most tests first let the truck settle for a second, then set an input,
 * step the world at 60 frames a second and compare. An input stays in force until the next
 * setInput(), which several tests rely on. The driving tests run under two handling presets with
 * the same limits, so the limits are loose enough for both. The last suite compares standing on a
 * solid box with standing on one that suspension rays pass through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/mesh_collider.h"
#include "kits/vehicle/truck_fixture.h"

namespace {

// Each case drives under one handling preset: 0 "Simulation" and 3 "Stunt".
class TruckDriving : public vehicle_test::TruckFixture, public ::testing::WithParamInterface<int> {
 protected:
  // Runs after the fixture is constructed and before the test body, so the preset is in place
  // before truck() makes a truck.
  void SetUp() override { kits::vehicleSettings(world).behaviourIndex = GetParam(); }

  // Runs, keeping the lowest the truck's up axis leaned toward the ground on the way and how far
  // its heading turned in all (positive to the right).
  float runWatchingUp(kits::TruckController& t, double seconds, float* turned = nullptr) {
    // The y of the up axis is 1 when upright and 0 when lying on its side; 0.95 is a lean of about
    // 18 degrees and 0.8 about 37.
    float lowest = 1, total = 0, last = heading(t);
    for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
      world.step(1.0 / 60);
      lowest = std::min(lowest, t.transform().up().y);
      // The remainder takes the short way round where the heading wraps: from 359 to 1 the
      // difference is -358, which counts as +2. It needs less than half a turn per step.
      total += std::remainder(heading(t) - last, 360.0f);
      last = heading(t);
    }
    if (turned) *turned = total;
    return lowest;
  }
};

TEST_P(TruckDriving, ThrottleDrivesItForwardAlongZ) {
  auto& t = truck();
  run(1);
  engine::Vec3 start = t.transform().position();
  t.setInput(1, 0, 0, false);
  float lowest = runWatchingUp(t, 4);
  engine::Vec3 end = t.transform().position();
  EXPECT_GT(t.speed(), 8.0f);
  EXPECT_GT(end.z - start.z, 15.0f);
  EXPECT_LT(std::fabs(end.x - start.x), 1.0f);
  EXPECT_GT(lowest, 0.95f);
}

TEST_P(TruckDriving, SteeringTurnsItWithoutRollingOver) {
  auto& t = truck();
  run(1);
  t.setInput(1, 0, 0, false);
  run(2.5);
  // Steering starts only after 2.5 seconds of full throttle, so rolling over at speed is a real
  // possibility here.
  t.setInput(0.6f, 1, 0, false);
  float turned = 0;
  float lowest = runWatchingUp(t, 3, &turned);
  EXPECT_GT(t.steerAngle(), 5.0f) << "the front wheels turn right";
  EXPECT_GT(turned, 45.0f) << "a right turn raises the heading";
  EXPECT_GT(lowest, 0.8f);
  EXPECT_GT(t.transform().up().y, 0.95f);
}

TEST_P(TruckDriving, BrakeBringsItToAStop) {
  auto& t = truck();
  run(1);
  t.setInput(1, 0, 0, false);
  run(3);
  ASSERT_GT(t.speed(), 6.0f);
  t.setInput(0, 0, 1, false);
  run(4);
  EXPECT_LT(std::fabs(t.speed()), 0.3f);
  engine::Vec3 stopped = t.transform().position();
  // The brake is still held, so the truck must neither creep nor start backing up.
  run(1);
  EXPECT_LT(engine::distance(stopped, t.transform().position()), 0.1f);
}

TEST_P(TruckDriving, AStoppedEngineGivesNoDrive) {
  auto& t = truck();
  run(1);
  t.stopEngine();
  EXPECT_FALSE(t.engineRunning());
  engine::Vec3 start = t.transform().position();
  t.setInput(1, 0, 0, false);
  run(3);
  EXPECT_LT(std::fabs(t.speed()), 0.3f);
  EXPECT_LT(engine::distance(start, t.transform().position()), 0.5f);
  // The throttle was never released, so starting the engine is enough to set the truck moving.
  t.startEngine();
  run(2);
  EXPECT_GT(t.speed(), 4.0f);
}

TEST_P(TruckDriving, EngineOffWhileMovingOnlyCoasts) {
  auto& t = truck();
  run(1);
  t.setInput(1, 0, 0, false);
  run(3);
  float cruising = t.speed();
  // Full throttle stays pressed, so a loss of speed shows that the stopped engine ignores it.
  t.stopEngine();
  run(2);
  EXPECT_LT(t.speed(), cruising);
}

TEST_P(TruckDriving, ClimbsARampAndLandsOnItsWheels) {
  auto& ramp = world.createObject("Ramp");
  ramp.transform().setPosition({0, 0, 40});
  auto& mesh = ramp.addComponent<engine::MeshCollider>();
  mesh.shape = "ramp";
  // The ramp rises to 2.5, so a height above 2 means that the truck really climbed it rather than
  // pushing past.
  mesh.size = {10, 2.5f, 14};
  auto& t = truck();
  run(1);
  t.setInput(1, 0, 0, false);
  float highest = 0;
  for (int i = 0; i < 60 * 8; ++i) {
    world.step(1.0 / 60);
    highest = std::max(highest, t.transform().position().y);
  }
  EXPECT_GT(highest, 2.0f) << "it went up the ramp";
  EXPECT_GT(t.transform().position().z, 60.0f) << "and over it";
  t.setInput(0, 0, 1, false);
  run(4);
  EXPECT_GT(t.transform().up().y, 0.95f) << "and came down on its wheels";
  EXPECT_LT(t.transform().position().y, 0.5f);
}

// The last argument names each case after its preset instead of its index.
INSTANTIATE_TEST_SUITE_P(Presets, TruckDriving, ::testing::Values(0, 3),
                         [](const auto& info) { return info.param == 0 ? "Simulation" : "Stunt"; });

}  // namespace

namespace {

// Water lets the suspension rays through: a truck put on it sinks until its body rests on the
// surface, where on solid ground it stands on its wheels.
class TruckOnWater : public vehicle_test::TruckFixture,
                     public ::testing::WithParamInterface<bool> {};

TEST_P(TruckOnWater, StandsOnItsWheelsOnlyWhereRaysStop) {
  auto& pool = world.createObject("Pool");
  pool.transform().setPosition({0, 0.5f, 0});
  auto& box = pool.addComponent<engine::BoxCollider>();
  box.size = {30, 1, 30};
  // Only the rays are affected: the box still holds up the truck's body. Its top is at 0.5 + 0.5 =
  // 1, and the truck starts above it at 1.4.
  box.raycastTarget = GetParam();
  box.shapeChanged();
  auto& t = truck("Truck", {0, 1.4f, 0});
  run(3);
  float standing = t.transform().position().y;
  if (GetParam())
    EXPECT_GT(standing, 0.8f) << "on solid ground it stands on its wheels";
  else
    EXPECT_LT(standing, 0.6f) << "on water it sinks in until the cab rests on the surface";
}

INSTANTIATE_TEST_SUITE_P(Surfaces, TruckOnWater, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "solid" : "water");
                         });

}  // namespace
