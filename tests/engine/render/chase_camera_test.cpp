// The chase camera: where it sits, what it looks at, how it finds the truck and how it eases.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/chase_camera.h"

namespace {

using engine::Vec3;

class ChaseCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log.setStderr(false);
    world.newEmptyScene();
    truck = &world.createObject("Truck");
    truck->setTag("Player");
    truck->transform().setPosition({10, 0, 20});
    cameraObject = &world.createObject("Camera");
    chase = &cameraObject->addComponent<engine::ChaseCamera>();
    chase->distance = 8;
    chase->height = 3;
    chase->lookHeight = 1;
  }
  Vec3 cameraPosition() const { return cameraObject->transform().position(); }
  void stepFrames(int n) {
    for (int i = 0; i < n; ++i)
      world.step(1.0 / 60);
  }

  engine::Log log;
  engine::World world{log};
  engine::GameObject* truck = nullptr;
  engine::GameObject* cameraObject = nullptr;
  engine::ChaseCamera* chase = nullptr;
};

void expectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(ChaseCameraTest, StartsBehindAndAboveTheTaggedTruckLookingAtIt) {
  truck->transform().setEulerAngles({0, 90, 0});  // facing +X
  stepFrames(1);
  expectNear(cameraPosition(), {2, 3, 20});
  Vec3 toTarget = (Vec3{10, 1, 20} - cameraPosition()).normalized();
  expectNear(cameraObject->transform().forward(), toTarget);
}

TEST_F(ChaseCameraTest, EasesTowardsAMovedTruckAndSettlesThere) {
  stepFrames(1);
  truck->transform().setPosition({10, 0, 40});
  stepFrames(1);
  float z = cameraPosition().z;
  EXPECT_GT(z, 12.0f) << "moved towards the truck";
  EXPECT_LT(z, 32.0f) << "but not all the way in one frame";
  stepFrames(240);
  expectNear(cameraPosition(), {10, 3, 32}, 1e-2f);
}

TEST_F(ChaseCameraTest, ZeroSmoothingSticksToTheTruck) {
  chase->smoothing = 0;
  stepFrames(1);
  truck->transform().setPosition({0, 5, 0});
  stepFrames(1);
  expectNear(cameraPosition(), {0, 8, -8});
}

TEST_F(ChaseCameraTest, ExplicitTargetWinsOverTheTag) {
  auto& other = world.createObject("Trailer");
  other.transform().setPosition({-50, 0, 0});
  chase->target = &other;
  stepFrames(1);
  expectNear(cameraPosition(), {-50, 3, -8});
}

TEST_F(ChaseCameraTest, NewTruckIsPickedUpAndMetWithoutEasing) {
  stepFrames(1);
  truck->setActive(false);
  auto& next = world.createObject("Truck2");
  next.setTag("Player");
  next.transform().setPosition({100, 0, 0});
  stepFrames(1);
  expectNear(cameraPosition(), {100, 3, -8});
}

TEST_F(ChaseCameraTest, PitchingTruckDoesNotSwingTheCameraUnderIt) {
  truck->transform().setEulerAngles({-40, 0, 0});  // nose up a ramp
  stepFrames(1);
  expectNear(cameraPosition(), {10, 3, 12});
}

TEST_F(ChaseCameraTest, StaysPutWithNothingToFollow) {
  truck->setTag("Untagged");
  cameraObject->transform().setPosition({1, 2, 3});
  stepFrames(3);
  expectNear(cameraPosition(), {1, 2, 3});
}

}  // namespace
