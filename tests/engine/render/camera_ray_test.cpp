// Camera picking math: rays through pixels and world points back to pixels, without a window.
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A camera at the origin looking along +Z with a 1600 by 900 screen. The screen size is passed to
// each call, so no window or GL context is needed.
class CameraRayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log.setStderr(false);
    // The scene is emptied before the camera is made, so this camera is the first one in the
    // world, which the test of main relies on.
    world.newEmptyScene();
    object = &world.createObject("Camera");
    camera = &object->addComponent<engine::Camera>();
  }
  engine::Log log;
  // Declared after the log it is built with, because members are initialised in this order.
  engine::World world{log};
  engine::GameObject* object = nullptr;
  engine::Camera* camera = nullptr;
  const Vec2 screen{1600, 900};
};

void expectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

float angleDeg(Vec3 a, Vec3 b) {
  // Rounding can push the dot product of two unit vectors just past 1, where acos would return
  // NaN, hence the clamp.
  return std::acos(std::clamp(a.normalized().dot(b.normalized()), -1.0f, 1.0f)) * engine::kRadToDeg;
}

struct PoseCase {
  const char* name;
  Vec3 position;
  Vec3 euler;
};

// GoogleTest finds this by argument lookup and prints the pose's name in failures instead of its
// raw bytes.
void PrintTo(const PoseCase& c, std::ostream* os) {
  *os << c.name;
}

class CameraPoseTest : public CameraRayTest, public ::testing::WithParamInterface<PoseCase> {};

// Pixel (800, 450) is the middle of the screen, so the field of view and aspect drop out and only
// the object's pose and the near plane decide the ray.
TEST_P(CameraPoseTest, CentrePixelLooksAlongForwardFromTheNearPlane) {
  object->transform().setPosition(GetParam().position);
  object->transform().setEulerAngles(GetParam().euler);
  // Set to a known value because the ray starts on the near plane and not at the eye: its origin
  // lies 0.5 along forward from the camera's position.
  camera->nearClip = 0.5f;
  engine::Ray ray = camera->screenPointToRay({800, 450}, screen);
  Vec3 forward = object->transform().forward();
  expectNear(ray.direction, forward);
  expectNear(ray.origin, GetParam().position + forward * 0.5f);
  EXPECT_NEAR(ray.direction.length(), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Poses, CameraPoseTest,
                         ::testing::Values(PoseCase{"origin", {0, 0, 0}, {0, 0, 0}},
                                           PoseCase{"turned", {3, 2, -7}, {0, 90, 0}},
                                           PoseCase{"tilted", {-1, 10, 4}, {30, -45, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraRayTest, TopAndBottomEdgesSpreadByTheVerticalFieldOfView) {
  camera->fieldOfView = 60;
  Vec3 top = camera->screenPointToRay({800, 0}, screen).direction;
  Vec3 bottom = camera->screenPointToRay({800, 900}, screen).direction;
  // Each edge is 30 degrees from forward. Row 0 is the top edge and row 900 the bottom one, so the
  // whole 60 lies between them.
  EXPECT_NEAR(angleDeg(top, bottom), 60, 1e-3);
  EXPECT_GT(top.y, 0) << "pixel rows count down from the top";
  EXPECT_LT(bottom.y, 0);
}

TEST_F(CameraRayTest, SideEdgesSpreadByTheAspectOfTheScreen) {
  camera->fieldOfView = 60;
  Vec3 left = camera->screenPointToRay({0, 450}, screen).direction;
  Vec3 right = camera->screenPointToRay({1600, 450}, screen).direction;
  // The aspect scales the tangent, not the angle: tan 30 is 0.577, times 16/9 gives 1.026, whose
  // arctangent doubled is about 91.5 degrees. Scaling 60 directly would give 106.7.
  float expected = 2 * std::atan(std::tan(30 * engine::kDegToRad) * 1600 / 900) * engine::kRadToDeg;
  EXPECT_NEAR(angleDeg(left, right), expected, 1e-3);
  EXPECT_GT(right.x, 0) << "+X is right";
  EXPECT_LT(left.x, 0);
}

TEST_F(CameraRayTest, CornerRaysAreSymmetricAboutForward) {
  Vec3 tl = camera->screenPointToRay({0, 0}, screen).direction;
  Vec3 br = camera->screenPointToRay({1600, 900}, screen).direction;
  // Opposite corners mirror each other in x and y, so those parts cancel in the sum and only the
  // part along forward remains.
  expectNear(tl + br, Vec3::forward() * (tl.z + br.z));
  EXPECT_NEAR(angleDeg(tl, Vec3::forward()), angleDeg(br, Vec3::forward()), 1e-3);
}

TEST_F(CameraRayTest, WorldToScreenPointUndoesScreenPointToRay) {
  object->transform().setPosition({4, 1, -3});
  object->transform().setEulerAngles({15, 60, 0});
  // Two pixels off centre in both axes and the centre itself, under a moved and turned camera, so
  // a swapped or flipped axis can't go unnoticed.
  for (Vec2 px : {Vec2{100, 200}, Vec2{1500, 850}, Vec2{800, 450}}) {
    engine::Ray ray = camera->screenPointToRay(px, screen);
    // Any point along the ray must land on the same pixel, so the distance of 25 is free to
    // choose. The result is compared to a hundredth of a pixel.
    Vec3 s = camera->worldToScreenPoint(ray.origin + ray.direction * 25, screen);
    EXPECT_NEAR(s.x, px.x, 1e-2);
    EXPECT_NEAR(s.y, px.y, 1e-2);
    EXPECT_GT(s.z, 0);
  }
}

TEST_F(CameraRayTest, PointBehindTheCameraHasNegativeDepth) {
  // The sign of z is what tells a caller that the point is behind, since x and y alone don't say
  // so.
  EXPECT_LT(camera->worldToScreenPoint({0, 0, -10}, screen).z, 0);
}

TEST_F(CameraRayTest, MainIsTheFirstEnabledCameraOnAnActiveObject) {
  auto& second = world.createObject("Second");
  auto* other = &second.addComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(world), camera);
  // A disabled component and an inactive object are skipped alike. With both cameras out the
  // answer is null, so callers must be ready for that.
  camera->setEnabled(false);
  EXPECT_EQ(engine::Camera::main(world), other);
  second.setActive(false);
  EXPECT_EQ(engine::Camera::main(world), nullptr);
}

// What a tap on the screen picks: the nearest collider along the camera's ray, however far.
TEST_F(CameraRayTest, ATapPicksTheNearestColliderThroughThatPixelAtAnyDistance) {
  // The ray test needs the physics service, which the other tests here do without.
  auto& physics = world.addService(std::make_unique<engine::PhysicsWorld>());
  auto box = [&](const char* name, Vec3 at, float size) {
    auto& o = world.createObject(name);
    o.transform().setPosition(at);
    o.transform().setLocalScale({size, size, size});
    o.addComponent<engine::BoxCollider>();
    return &o;
  };
  engine::GameObject* nearBox = box("Near", {3, 0, 10}, 1);
  // Exactly twice the near box's position, so from a camera at the origin both centres lie on one
  // line and the near box hides this one.
  box("Behind", {6, 0, 20}, 1);
  // Made 400 wide so that rounding over a distance of 5000 can't make the ray miss it.
  engine::GameObject* farBox = box("Far", {-300, 0, 5000}, 400);

  // Goes from world point to pixel and back to a ray, as a tap on that spot would, so both
  // conversions must agree for the right box to be hit.
  auto pick = [&](Vec3 target) -> engine::GameObject* {
    Vec3 px = camera->worldToScreenPoint(target, screen);
    engine::Ray ray = camera->screenPointToRay({px.x, px.y}, screen);
    engine::RaycastHit hit;
    // The reach is unlimited, so the camera's far plane doesn't limit what can be picked.
    if (!physics.raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(), hit))
      return nullptr;
    return hit.gameObject;
  };
  EXPECT_EQ(pick({3, 0, 10}), nearBox);
  EXPECT_EQ(pick({6, 0, 20}), nearBox) << "the nearer box stands on the same line";
  EXPECT_EQ(pick({-300, 0, 5000}), farBox) << "beyond the far clip plane still counts";
  // The line climbs five units for each one forward and passes above every box.
  EXPECT_EQ(pick({0, 50, 10}), nullptr);
}

}  // namespace
