/*
 * Checks which collider a ray reports and where it hits. SetUp lines up three static boxes along
 * z, and the tests cast rays through the fixture's physics service, mostly without stepping the
 * world first. They therefore also show that a ray sees objects as they are at the time of the
 * call. Distances follow from the boxes being one unit wide, with faces half a unit from their
 * centres.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/physics_fixture.h"

using engine::Vec3;

namespace {

class Raycast : public physics_test::PhysicsFixture {
 protected:
  void SetUp() override {
    // Made out of order on purpose: a ray that took the first or last box created would not report
    // Box5 from the origin.
    for (float z : {15.0f, 5.0f, 10.0f})
      crate("Box" + std::to_string(int(z)), {0, 0, z}, false);
  }
  engine::RaycastHit hit;
};

TEST_F(Raycast, FindsTheNearestSurface) {
  ASSERT_TRUE(physics->raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.gameObject, world.find("Box5"));
  EXPECT_EQ(hit.collider, world.find("Box5")->getComponent<engine::BoxCollider>());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

TEST_F(Raycast, FromTheFarSideFindsTheOtherEnd) {
  ASSERT_TRUE(
      physics->raycast({0, 0, 30}, {0, 0, -2}, std::numeric_limits<float>::infinity(), hit));
  EXPECT_EQ(hit.gameObject, world.find("Box15"));
  // From 30 to the far face at 15.5 is 14.5. The direction has length 2, so a distance counted in
  // direction lengths would come out as 7.25.
  EXPECT_NEAR(hit.distance, 14.5f, 1e-3f);
}

TEST_F(Raycast, StopsAtMaxDistance) {
  // The nearest face is at 4.5, just out of reach. The second ray has no limit but points up,
  // where nothing stands.
  EXPECT_FALSE(physics->raycast({0, 0, 0}, {0, 0, 1}, 4.0f, hit));
  EXPECT_FALSE(physics->raycast({0, 0, 0}, {0, 1, 0}, std::numeric_limits<float>::infinity(), hit));
}

TEST_F(Raycast, PassesThroughTriggers) {
  // Its near face is at 1.5, well before Box5, so a ray that stopped at triggers would report the
  // zone.
  trigger("Zone", {0, 0, 2}, {3, 3, 1});
  ASSERT_TRUE(physics->raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.gameObject, world.find("Box5"));
}

TEST_F(Raycast, SeesStaticCollidersMovedByCodeAndInactiveOnesNot) {
  // No step runs between the move and the ray, so the query itself must take in the new position:
  // 2 - 0.5 = 1.5.
  world.find("Box5")->transform().setPosition({0, 0, 2});
  ASSERT_TRUE(physics->raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
  world.find("Box5")->setActive(false);
  ASSERT_TRUE(physics->raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.gameObject, world.find("Box10"));
}

// A ray names the child that holds the collider, unlike a collision, whose other is the object
// with the body.
TEST_F(Raycast, NamesTheChildColliderOfACompoundBody) {
  auto& truck = world.createObject("Truck");
  truck.transform().setPosition({0, 0, -10});
  truck.addComponent<engine::Rigidbody>().isKinematic = true;
  for (float x : {-2.0f, 2.0f}) {
    auto& part = truck.createChild(x < 0 ? "Left" : "Right");
    part.transform().setLocalPosition({x, 0, 0});
    part.addComponent<engine::BoxCollider>();
  }
  ASSERT_TRUE(physics->raycast({2, 0, -20}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.gameObject, truck.findChild("Right"));
  ASSERT_TRUE(physics->raycast({-2, 0, -20}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.gameObject, truck.findChild("Left"));
}

TEST_F(Raycast, HitsARampOnItsSlope) {
  auto& ramp = world.createObject("Ramp");
  ramp.transform().setPosition({20, 0, 0});
  auto& mesh = ramp.addComponent<engine::MeshCollider>();
  mesh.shape = "ramp";
  mesh.size = {4, 2, 8};
  // Halfway along the ramp the slope stands at half its height.
  ASSERT_TRUE(physics->raycast({20, 5, 0}, {0, -1, 0}, 10, hit));
  // The slope rises 2 over a length of 8, so its normal is about (0, 0.97, -0.24), which the two
  // bounds below allow for.
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
  EXPECT_GT(hit.normal.y, 0.9f);
  EXPECT_LT(hit.normal.z, -0.1f) << "the slope faces back down the ramp";
}

TEST_F(Raycast, PassesThroughAColliderThatLetsRaysThroughWhichStillStopsBodies) {
  auto& water = crate("Water", {0, 0, 2}, false);
  water.getComponent<engine::BoxCollider>()->raycastTarget = false;
  ASSERT_TRUE(physics->raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.gameObject, world.find("Box5"));

  // A falling crate lands on it all the same.
  auto& falling = crate("Crate", {0, 3, 2});
  for (int i = 0; i < 120; ++i)
    world.step(1.0 / 60);
  // The water's top is at 0.5 and the crate's centre half a unit higher. Had it fallen through,
  // two seconds would have taken it far below.
  EXPECT_NEAR(falling.transform().position().y, 1.0f, 0.1f);
}

}  // namespace
