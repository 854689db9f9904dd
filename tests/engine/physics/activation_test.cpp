/*
 * Checks what physics does with objects and colliders that are switched off and on again. The
 * tests build a scene with the fixture's helpers, change the activity before or between calls to
 * run, and then read positions or the lists of a ContactSpy. Those lists are not cleared, so an
 * expected size counts contacts since the spy was added.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.h"

using engine::Vec3;
using physics_test::ContactSpy;

namespace {

class Activation : public physics_test::PhysicsFixture {};

TEST_F(Activation, AnInactiveBodyNeitherFallsNorCollidesAndComesBackWhereItWasPut) {
  auto& g = ground();
  auto& c = crate("Crate", {0, 2, 0});
  auto& groundSpy = g.addComponent<ContactSpy>();
  c.setActive(false);
  run(2);
  EXPECT_TRUE(groundSpy.collisions.empty());
  EXPECT_FLOAT_EQ(c.transform().position().y, 2.0f);

  // The move happens while the body is inactive and must still count on its return. The crate then
  // drops from 1.5 and rests with its centre half its height above the ground.
  c.transform().setPosition({5, 1.5f, 0});
  c.setActive(true);
  run(2);
  ASSERT_EQ(groundSpy.collisions.size(), 1u);
  EXPECT_EQ(groundSpy.collisions[0].other, &c);
  EXPECT_NEAR(c.transform().position().x, 5.0f, 0.01f);
  EXPECT_NEAR(c.transform().position().y, 0.5f, 0.05f);
}

TEST_F(Activation, AnInactiveBodyInsideATriggerSetsItOffOnlyOnceActive) {
  auto& zone = trigger("Zone", {0, 0.5f, 0}, {4, 1, 4});
  ground();
  auto& c = crate("Crate", {0, 0.5f, 0});
  c.setActive(false);
  auto& zoneSpy = zone.addComponent<ContactSpy>();
  run(1);
  EXPECT_TRUE(zoneSpy.triggers.empty());
  // The overlap is already there when the crate wakes, and it still counts as entering.
  c.setActive(true);
  run(0.5);
  ASSERT_EQ(zoneSpy.triggers.size(), 1u);
  EXPECT_EQ(zoneSpy.triggers[0], c.getComponent<engine::BoxCollider>());
}

TEST_F(Activation, AnInactiveTriggerStaysQuietAndWorksAgainWhenShown) {
  auto& zone = trigger("Zone", {0, 0.5f, 0}, {4, 1, 4});
  ground();
  auto& zoneSpy = zone.addComponent<ContactSpy>();
  zone.setActive(false);
  auto& c = crate("Crate", {0, 0.5f, 0});
  run(1);
  EXPECT_TRUE(zoneSpy.triggers.empty());

  zone.transform().setPosition({10, 0.5f, 0});
  zone.setActive(true);
  run(0.5);
  EXPECT_TRUE(zoneSpy.triggers.empty()) << "the zone came back away from the crate";
  // The zone now spans x from 8 to 12, so this puts the crate inside.
  c.transform().setPosition({10, 0.6f, 0});
  run(0.5);
  EXPECT_EQ(zoneSpy.triggers.size(), 1u);
}

TEST_F(Activation, ADisabledColliderLeavesItsBodyShapeless) {
  ground();
  auto& c = crate("Crate", {0, 0.5f, 0});
  run(1);
  c.getComponent<engine::BoxCollider>()->setEnabled(false);
  run(1);
  EXPECT_LT(c.transform().position().y, -1.0f) << "nothing holds the body up any more";
}

}  // namespace
