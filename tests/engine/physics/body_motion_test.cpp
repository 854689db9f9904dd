/*
 * Checks how a Rigidbody moves, both by itself and when code sets its velocity, force or
 * transform. The tests place crates through the fixture, change the body or its transform, let run
 * step the world, and compare the result with simple arithmetic. Most of them switch gravity off
 * through floating so that the motion measured comes from the test's own change.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.h"

using engine::Vec3;

namespace {

class BodyMotion : public physics_test::PhysicsFixture {
 protected:
  // Needs an object that has a Rigidbody, as crate gives by default.
  engine::Rigidbody& floating(engine::GameObject& o) {
    auto* rb = o.getComponent<engine::Rigidbody>();
    rb->useGravity = false;
    return *rb;
  }
};

TEST_F(BodyMotion, ABodyFallsUnderGravity) {
  auto& c = crate("Crate", {0, 10, 0});
  run(1);
  // Half of g times one second squared, give or take the step.
  EXPECT_NEAR(c.transform().position().y, 10 - 4.9f, 0.2f);
  EXPECT_NEAR(c.getComponent<engine::Rigidbody>()->velocity().y, -9.81f, 0.3f);
}

TEST_F(BodyMotion, VelocitySetIsVelocityRead) {
  auto& c = crate("Crate", {0, 5, 0});
  auto& rb = floating(c);
  run(0.1);
  rb.setVelocity({3, 0, 1});
  // Read back before a step runs, so the setter must show at once and not wait for the simulation.
  EXPECT_EQ(rb.velocity(), (Vec3{3, 0, 1}));
  rb.setAngularVelocity({0, 2, 0});
  EXPECT_EQ(rb.angularVelocity(), (Vec3{0, 2, 0}));
  run(1);
  EXPECT_NEAR(c.transform().position().x, 3.0f, 0.1f);
  EXPECT_NEAR(c.transform().position().z, 1.0f, 0.1f);
  EXPECT_NEAR(rb.velocity().x, 3.0f, 0.01f);
  EXPECT_NEAR(rb.linearVelocity().z, 1.0f, 0.01f);
}

TEST_F(BodyMotion, ZeroVelocityStopsTheBodyAndDropsPendingForces) {
  auto& c = crate("Crate", {0, 5, 0});
  auto& rb = floating(c);
  run(0.1);
  rb.setVelocity({4, 0, 0});
  run(0.5);
  // The force is still waiting for a step when the velocity is zeroed. Were it kept, the next step
  // would set the crate moving again and it would drift away from stoppedAt.
  rb.addForce({1000, 0, 0});
  rb.setVelocity({});
  Vec3 stoppedAt = c.transform().position();
  run(1);
  EXPECT_NEAR(c.transform().position().x, stoppedAt.x, 1e-3f);
  EXPECT_EQ(rb.velocity(), Vec3{});
}

TEST_F(BodyMotion, AForceAcceleratesByItsMass) {
  auto& c = crate("Crate", {0, 5, 0});
  auto& rb = floating(c);
  rb.mass = 2;
  run(0.1);
  rb.addForce({20, 0, 0});  // for one step of 0.02 s: 10 m/s^2
  run(0.1);
  // 20 / 2 = 10 m/s^2 over 0.02 s gives 0.2 m/s. A force that stayed on for the whole 0.1 s would
  // give 1.0, so this also shows that it is used up by one step.
  EXPECT_NEAR(rb.velocity().x, 0.2f, 0.01f);
}

TEST_F(BodyMotion, ADynamicBodyMovedByCodeIsTeleportedAndKeepsItsVelocity) {
  auto& c = crate("Crate", {0, 5, 0});
  auto& rb = floating(c);
  run(0.1);
  rb.setVelocity({2, 0, 0});
  run(0.5);
  c.transform().setPosition({-20, 5, 7});
  run(0.5);
  // From -20 at 2 m/s for half a second: -20 + 1 = -19. A teleport that reset the velocity would
  // leave it at -20.
  EXPECT_NEAR(c.transform().position().x, -19.0f, 0.1f);
  EXPECT_NEAR(c.transform().position().z, 7.0f, 1e-3f);
  EXPECT_NEAR(rb.velocity().x, 2.0f, 0.01f);
}

TEST_F(BodyMotion, ARotationSetByCodeIsFollowed) {
  auto& c = crate("Crate", {0, 5, 0});
  floating(c);
  run(0.1);
  engine::Quat turned = engine::Quat::euler({0, 90, 0});
  c.transform().setRotation(turned);
  run(0.5);
  EXPECT_LT(engine::angleBetween(c.transform().rotation(), turned), 0.5f);
}

TEST_F(BodyMotion, AKinematicBodyGoesWhereCodePutsItAndPushesDynamicOnes) {
  ground();
  auto& pusher = crate("Pusher", {-3, 0.5f, 0});
  pusher.getComponent<engine::Rigidbody>()->isKinematic = true;
  auto& c = crate("Crate", {0, 0.5f, 0});
  run(0.5);
  // 60 moves of 0.05 carry the pusher 3 units, from -3 to 0. The boxes are one unit wide, so they
  // meet when it passes -1, and the crate should end up near x = 1.
  for (int i = 0; i < 60; ++i) {
    pusher.transform().translate({0.05f, 0, 0});
    world.step(1.0 / 60);
  }
  EXPECT_NEAR(pusher.transform().position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-4f) << "gravity leaves it alone";
  EXPECT_GT(c.transform().position().x, 0.5f);
}

TEST_F(BodyMotion, ChildCollidersAddedAfterTheBodyJoinItsShape) {
  ground();
  auto& truck = world.createObject("Truck");
  truck.transform().setPosition({0, 1, 0});
  auto& rb = truck.addComponent<engine::Rigidbody>();
  rb.mass = 10;
  // Lets the body exist without a shape for three steps, so the colliders below have to be added
  // to a body already in the simulation.
  run(0.05);
  // One box on each side keeps the load even. If just one of them joined the body, the truck would
  // tip over and fail the rotation check.
  for (float x : {-1.0f, 1.0f}) {
    auto& side = truck.createChild("Side");
    side.transform().setLocalPosition({x, 0.5f, 0});
    side.addComponent<engine::BoxCollider>();
  }
  run(2);
  EXPECT_GT(truck.transform().position().y, -0.1f);
  EXPECT_LT(engine::angleBetween(truck.transform().rotation(), engine::Quat{}), 1.0f);
}

}  // namespace
