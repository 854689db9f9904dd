// The chase camera: where it sits, what it looks at, how it finds the truck and how it eases.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/chase_camera.h"

namespace {

using engine::Vec3;

// A tagged truck at (10, 0, 20) and a chase camera with round numbers: 8 back, 3 up, aiming 1
// above the truck. With the truck facing +Z the camera's place is (10, 3, 12).
class ChaseCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log.setStderr(false);
    world.newEmptyScene();
    truck = &world.createObject("Truck");
    // The tag is the only link between the two, as the fixture sets no target. Tests that need
    // another truck, or none, change the tag, the target or the active state.
    truck->setTag("Player");
    truck->transform().setPosition({10, 0, 20});
    cameraObject = &world.createObject("Camera");
    chase = &cameraObject->addComponent<engine::ChaseCamera>();
    chase->distance = 8;
    chase->height = 3;
    chase->lookHeight = 1;
  }
  Vec3 cameraPosition() const { return cameraObject->transform().position(); }
  // Steps at 60 frames a second, so 240 frames are four seconds of easing.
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
  // Behind a truck that faces +X means towards -X: 10 - 8 gives x 2, while z stays at 20.
  truck->transform().setEulerAngles({0, 90, 0});  // facing +X
  stepFrames(1);
  // The first frame puts the camera right in its place. Easing only applies to a truck it already
  // follows.
  expectNear(cameraPosition(), {2, 3, 20});
  Vec3 toTarget = (Vec3{10, 1, 20} - cameraPosition()).normalized();
  expectNear(cameraObject->transform().forward(), toTarget);
}

TEST_F(ChaseCameraTest, EasesTowardsAMovedTruckAndSettlesThere) {
  stepFrames(1);
  // The camera's goal moves from z 12 to z 32 with the truck, so after one eased frame it must lie
  // strictly between the two.
  truck->transform().setPosition({10, 0, 40});
  stepFrames(1);
  float z = cameraPosition().z;
  EXPECT_GT(z, 12.0f) << "moved towards the truck";
  EXPECT_LT(z, 32.0f) << "but not all the way in one frame";
  stepFrames(240);
  // Easing closes in on the goal without landing on it exactly, so the tolerance is wider here
  // than elsewhere.
  expectNear(cameraPosition(), {10, 3, 32}, 1e-2f);
}

TEST_F(ChaseCameraTest, ZeroSmoothingSticksToTheTruck) {
  // Zero must mean no easing at all. The truck's height is followed too: 5 + 3 gives y 8.
  chase->smoothing = 0;
  stepFrames(1);
  truck->transform().setPosition({0, 5, 0});
  stepFrames(1);
  expectNear(cameraPosition(), {0, 8, -8});
}

TEST_F(ChaseCameraTest, ExplicitTargetWinsOverTheTag) {
  auto& other = world.createObject("Trailer");
  other.transform().setPosition({-50, 0, 0});
  // The tagged truck is still there and active, so only the order of choice can send the camera to
  // the trailer.
  chase->target = &other;
  stepFrames(1);
  expectNear(cameraPosition(), {-50, 3, -8});
}

TEST_F(ChaseCameraTest, NewTruckIsPickedUpAndMetWithoutEasing) {
  stepFrames(1);
  // The old truck keeps its tag, so the camera must let go of it for being inactive and look for
  // the tag again.
  truck->setActive(false);
  auto& next = world.createObject("Truck2");
  next.setTag("Player");
  next.transform().setPosition({100, 0, 0});
  stepFrames(1);
  // The camera arrives in a single frame although smoothing is left at its default. A new target
  // is met at once, not eased to across the map.
  expectNear(cameraPosition(), {100, 3, -8});
}

TEST_F(ChaseCameraTest, PitchingTruckDoesNotSwingTheCameraUnderIt) {
  // Only the heading may count. Going 8 back along the pitched forward would lower the camera by 8
  // times sin 40, about 5.1, and put it below the truck at y -2.1.
  truck->transform().setEulerAngles({-40, 0, 0});  // nose up a ramp
  stepFrames(1);
  expectNear(cameraPosition(), {10, 3, 12});
}

TEST_F(ChaseCameraTest, StaysPutWithNothingToFollow) {
  // With no tagged object and no target, the camera must keep the place it was given and not fall
  // back to the origin.
  truck->setTag("Untagged");
  cameraObject->transform().setPosition({1, 2, 3});
  stepFrames(3);
  expectNear(cameraPosition(), {1, 2, 3});
}

}  // namespace

namespace {

// With speed the camera drops back and its view widens, and it aims ahead of the truck so the
// road in front stays in the picture.
TEST(ChaseCameraSpeedTest, SpeedWidensTheViewDropsTheCameraBackAndAimsAhead) {
  engine::Log log;
  log.setStderr(false);
  engine::World world{log};
  world.addService(std::make_unique<engine::PhysicsWorld>());
  world.newEmptyScene();
  auto& truck = world.createObject("Truck");
  truck.setTag("Player");
  auto& body = truck.addComponent<engine::Rigidbody>();
  // Without gravity the truck stays at height 0, so the aim point and the distances can be worked
  // out exactly.
  body.useGravity = false;
  truck.addComponent<engine::BoxCollider>();
  auto& camObject = world.createObject("Camera");
  auto& cam = camObject.addComponent<engine::Camera>();
  cam.fieldOfView = 60;
  auto& chase = camObject.addComponent<engine::ChaseCamera>();
  chase.distance = 8;
  chase.height = 3;
  chase.lookHeight = 1;
  // Takes the position easing out of the picture, leaving the effects of speed to be measured on
  // their own.
  chase.smoothing = 0;
  chase.lookAhead = 6;
  chase.speedFov = 10;
  chase.speedDistance = 3;
  chase.fullSpeed = 20;
  // The velocity is written again before each step, so the truck holds its speed whatever the
  // physics step does to it.
  auto drive = [&](Vec3 v, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      body.setVelocity(v);
      world.step(1.0 / 60);
    }
  };
  // Measures along the ground only, so the camera's height of 3 doesn't add to the distance.
  auto behind = [&] {
    Vec3 d = truck.transform().position() - camObject.transform().position();
    return std::sqrt(d.x * d.x + d.z * d.z);
  };
  drive({}, 0.2);
  EXPECT_NEAR(cam.fieldOfView, 60, 0.01);
  EXPECT_NEAR(behind(), 8, 0.01);
  // Aimed at a point 6 m ahead of the truck, a metre up.
  Vec3 aim = (Vec3{0, 1, 6} - camObject.transform().position()).normalized();
  // The truck is at the origin here, so the look-ahead of 6 and the look height of 1 give the aim
  // point (0, 1, 6).
  expectNear(camObject.transform().forward(), aim, 1e-3f);

  drive({0, 0, 20}, 3);
  // At the full speed of 20 the view heads for 60 + 10 = 70 degrees and the distance for 8 + 3 =
  // 11. A share of 0.95 already gives 69.5 and 10.85, just above the two limits below.
  EXPECT_GT(chase.speedShare(), 0.95f);
  EXPECT_GT(cam.fieldOfView, 69);
  EXPECT_GT(behind(), 10.8f);
  // Four seconds at rest let the share run back down. The limits leave room for a small remainder.
  drive({}, 4);
  EXPECT_LT(cam.fieldOfView, 60.5f) << "the view narrows again at a standstill";
  EXPECT_LT(behind(), 8.2f);
}

}  // namespace
