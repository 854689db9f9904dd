/*
 * Checks who hears of a contact, how often and with what details. ContactSpy components on both
 * sides record the callbacks while objects fall onto the ground or through a trigger. A lasting
 * contact must be told once, when it begins, so the tests expect exact counts after many steps.
 * When a collider sits on a child, both the child and the object with the Rigidbody hear of it.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.h"

using engine::Vec3;
using physics_test::ContactSpy;

namespace {

class ContactEvents : public physics_test::PhysicsFixture {};

TEST_F(ContactEvents, CollisionEnterReachesBothSidesOnceWithTheOtherObjectAndTag) {
  auto& g = ground();
  auto& c = crate("Crate", {0, 1.5f, 0});
  auto& groundSpy = g.addComponent<ContactSpy>();
  auto& crateSpy = c.addComponent<ContactSpy>();
  run(3);

  ASSERT_EQ(groundSpy.collisions.size(), 1u);
  EXPECT_EQ(groundSpy.collisions[0].other, &c);
  EXPECT_EQ(groundSpy.collisions[0].tag, "Crate");
  EXPECT_EQ(groundSpy.collisions[0].rigidbody, c.getComponent<engine::Rigidbody>());
  ASSERT_EQ(crateSpy.collisions.size(), 1u);
  EXPECT_EQ(crateSpy.collisions[0].other, &g);
  EXPECT_EQ(crateSpy.collisions[0].tag, "Ground");
  // The ground has a collider and no Rigidbody, so the crate is told of none.
  EXPECT_EQ(crateSpy.collisions[0].rigidbody, nullptr);
  // A fall of one metre meets the ground at over 4 m/s.
  EXPECT_GT(crateSpy.collisions[0].relativeVelocity.length(), 3.0f);
  EXPECT_TRUE(groundSpy.triggers.empty());
  EXPECT_NEAR(c.transform().position().y, 0.5f, 0.05f);
}

TEST_F(ContactEvents, TouchingAgainAfterSeparatingIsANewStart) {
  ground();
  auto& c = crate("Crate", {0, 1, 0});
  auto& spy = c.addComponent<ContactSpy>();
  run(2);
  ASSERT_EQ(spy.collisions.size(), 1u);
  // The crate is at rest on the ground by now; lifting it ends that contact, so the next landing
  // can count as new.
  c.transform().setPosition({0, 3, 0});
  // In 0.2 s it falls about 0.2 of the 2.5 units down to its resting height.
  run(0.2);
  EXPECT_EQ(spy.collisions.size(), 1u) << "still in the air";
  run(2);
  EXPECT_EQ(spy.collisions.size(), 2u);
}

TEST_F(ContactEvents, TriggerEnterReachesBothSidesOnceAndNeverCollides) {
  auto& zone = trigger("Zone", {0, 0, 0}, {4, 1, 4});
  auto& ball = world.createObject("Ball");
  ball.setTag("Ball");
  ball.transform().setPosition({0, 3, 0});
  ball.addComponent<engine::Rigidbody>();
  auto& sphere = ball.addComponent<engine::SphereCollider>();
  auto& zoneSpy = zone.addComponent<ContactSpy>();
  auto& ballSpy = ball.addComponent<ContactSpy>();
  // Long enough to fall about 11 units, right through the zone and out below it. Leaving must not
  // add a second entry.
  run(1.5);

  ASSERT_EQ(zoneSpy.triggers.size(), 1u);
  EXPECT_EQ(zoneSpy.triggers[0], &sphere);
  ASSERT_EQ(ballSpy.triggers.size(), 1u);
  EXPECT_EQ(ballSpy.triggers[0], zone.getComponent<engine::BoxCollider>());
  EXPECT_EQ(ballSpy.triggers[0]->gameObject().tag(), "Zone");
  EXPECT_TRUE(zoneSpy.collisions.empty());
  EXPECT_TRUE(ballSpy.collisions.empty());
  EXPECT_LT(ball.transform().position().y, -1.0f) << "a trigger does not hold anything up";
}

// The body is on the truck and its shape on the cab. Both spies hear of the landing, yet the
// ground hears of it once, so the two callbacks on the truck's side must not be mirrored back.
TEST_F(ContactEvents, ColliderOnAChildReachesTheChildAndTheBodyObjectOnceEach) {
  auto& g = ground();
  auto& truck = world.createObject("Truck");
  truck.transform().setPosition({0, 2, 0});
  auto& body = truck.addComponent<engine::Rigidbody>();
  auto& cab = truck.createChild("Cab");
  cab.setTag("Player");
  cab.transform().setLocalPosition({0, 0.5f, 0});
  auto& box = cab.addComponent<engine::BoxCollider>();
  auto& truckSpy = truck.addComponent<ContactSpy>();
  auto& cabSpy = cab.addComponent<ContactSpy>();
  auto& groundSpy = g.addComponent<ContactSpy>();
  run(3);

  ASSERT_EQ(truckSpy.collisions.size(), 1u);
  ASSERT_EQ(cabSpy.collisions.size(), 1u);
  EXPECT_EQ(truckSpy.collisions[0].other, &g);
  EXPECT_EQ(cabSpy.collisions[0].other, &g);
  ASSERT_EQ(groundSpy.collisions.size(), 1u);
  EXPECT_EQ(groundSpy.collisions[0].other, &truck) << "the other side is the body's object";
  // Here other and collider belong to different objects: other is the truck, while the collider is
  // the cab's.
  EXPECT_EQ(groundSpy.collisions[0].collider, &box);
  EXPECT_EQ(groundSpy.collisions[0].tag, "Player") << "the tag is the collider's object's";
  EXPECT_EQ(groundSpy.collisions[0].rigidbody, &body);
  EXPECT_EQ(box.attachedRigidbody(), &body);
  // The cab sits half a metre above the body's origin, so the origin rests at the ground.
  EXPECT_NEAR(truck.transform().position().y, 0.0f, 0.05f);
}

// The child rule for collisions holds for triggers too. A trigger callback gets just the collider,
// so the zone is handed the cab's box and not the truck.
TEST_F(ContactEvents, TriggerOnAChildReachesTheChildAndTheBodyObjectOnceEach) {
  auto& zone = trigger("Checkpoint", {0, 0, 0}, {6, 1, 6});
  auto& truck = world.createObject("Truck");
  truck.transform().setPosition({0, 3, 0});
  truck.addComponent<engine::Rigidbody>();
  truck.createChild("Cab").addComponent<engine::BoxCollider>();
  auto& truckSpy = truck.addComponent<ContactSpy>();
  // The cab is the truck's first child, hence index 0.
  auto& cabSpy = truck.child(0).addComponent<ContactSpy>();
  auto& zoneSpy = zone.addComponent<ContactSpy>();
  run(1.5);

  EXPECT_EQ(truckSpy.triggers.size(), 1u);
  EXPECT_EQ(cabSpy.triggers.size(), 1u);
  ASSERT_EQ(zoneSpy.triggers.size(), 1u);
  EXPECT_EQ(zoneSpy.triggers[0], truck.child(0).getComponent<engine::BoxCollider>());
  EXPECT_TRUE(truckSpy.collisions.empty());
}

TEST_F(ContactEvents, StaticThingsNeverBeginContactsWithEachOther) {
  auto& g = ground();
  // Without a body the post stays put. Its bottom is at 0.4 - 0.5 = -0.1, inside the ground, and
  // the zone overlaps both, so the silence is not for want of contact.
  auto& post = crate("Post", {0, 0.4f, 0}, false);
  auto& zone = trigger("Zone", {0, 0, 0}, {2, 2, 2});
  auto& groundSpy = g.addComponent<ContactSpy>();
  auto& postSpy = post.addComponent<ContactSpy>();
  auto& zoneSpy = zone.addComponent<ContactSpy>();
  run(1);
  EXPECT_TRUE(groundSpy.collisions.empty());
  EXPECT_TRUE(groundSpy.triggers.empty());
  EXPECT_TRUE(postSpy.collisions.empty());
  EXPECT_TRUE(zoneSpy.triggers.empty());
}

}  // namespace
