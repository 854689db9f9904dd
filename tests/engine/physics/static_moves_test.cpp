// Static colliders and triggers are followed through change notices rather than by comparing
// every placement at every step: each way an object's world placement can change must reach
// physics, and a collider that goes away must leave nothing behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/physics_fixture.h"

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

namespace {

// Fixture with one ray lane along +Z from the origin: the watched box stands in front and Backstop
// behind it, so a ray that misses the box reads 14.5 rather than nothing. The box sits two parents
// deep, so a move of itself, its parent or its grandparent can each be tried.
class StaticMoves : public physics_test::PhysicsFixture {
 protected:
  // Top and Holder stay at the origin, so the box's local z of 5 is also its world z, and with
  // size 2 its near face is at 4. Other waits at z -2 as a second parent whose offset shows up in
  // the distance.
  StaticMoves() {
    holder = &world.createObject("Holder");
    top = &world.createObject("Top");
    holder->setParent(top, false);
    box = &holder->createChild("Box");
    box->transform().setLocalPosition({0, 0, 5});
    box->addComponent<engine::BoxCollider>().size = {2, 2, 2};
    crate("Backstop", {0, 0, 15}, false);  // its near face at 14.5
    other = &world.createObject("Other");
    other->transform().setPosition({0, 0, -2});
    // One physics step: the bodies are built and the static ones watched before anything moves.
    world.step(engine::World::kFixedStep);
  }

  // Distance to the first solid surface from the origin along `direction`, or -1.
  float distanceAlong(Vec3 direction) {
    // The ray reaches 100 units, well past Backstop. A hit distance is not negative, so -1 can't
    // be mistaken for one.
    engine::RaycastHit hit;
    return physics->raycast({0, 0, 0}, direction, 100, hit) ? hit.distance : -1;
  }

  GameObject* top = nullptr;
  GameObject* holder = nullptr;
  GameObject* box = nullptr;
  GameObject* other = nullptr;
};

// One way of changing the box's world placement, with the ray that should find it afterwards. The
// name becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores.
struct MoveCase {
  std::string name;
  // Takes all four objects so that each case can move whichever one it needs and leave the rest
  // unnamed.
  std::function<void(GameObject& top, GameObject& holder, GameObject& box, GameObject& other)> move;
  Vec3 direction;
  float distance;  // to the box's near face after the move
};

class StaticMoveTable : public StaticMoves, public ::testing::WithParamInterface<MoveCase> {};

// Applies the move after the constructor's step has already built the bodies, so the box can only
// be found in its new place if the change itself reached physics.
TEST_P(StaticMoveTable, TheColliderIsFoundWhereTheMoveLeftIt) {
  const MoveCase& c = GetParam();
  c.move(*top, *holder, *box, *other);
  world.step(1.0 / 60);
  EXPECT_NEAR(distanceAlong(c.direction), c.distance, 1e-3f);
  // It is still watched after the move: a later one is seen too.
  box->transform().setPosition({0, 0, 8});
  // The second position is a world one, so the same answer holds whatever parent the case left the
  // box with: centre 8 less half of size 2 gives 7.
  world.step(1.0 / 60);
  EXPECT_NEAR(distanceAlong({0, 0, 1}), 7.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOfMoving, StaticMoveTable,
    ::testing::Values(MoveCase{"ItsOwnPosition",
                               [](auto&, auto&, auto& b, auto&) {
                                 b.transform().setPosition({0, 0, 3});
                               },
                               {0, 0, 1},
                               2.0f},
                      MoveCase{"ItsParent",
                               [](auto&, auto& h, auto&, auto&) {
                                 // Holder at -2 plus the box's local 5 puts its centre at 3 and
                                 // its near face at 2. The box's own local placement is never
                                 // written.
                                 h.transform().setPosition({0, 0, -2});
                               },
                               {0, 0, 1},
                               2.0f},
                      MoveCase{"ItsGrandparentTurning",
                               [](auto& t, auto&, auto&, auto&) {
                                 // A quarter turn about Y carries the box from +Z to +X, so this
                                 // case looks along X and finds the face at 4.
                                 t.transform().setRotation(Quat::euler({0, 90, 0}));
                               },
                               {1, 0, 0},
                               4.0f},
                      MoveCase{"ReparentedKeepingItsLocalPlacement",
                               [](auto&, auto&, auto& b, auto& o) { b.setParent(&o, false); },
                               {0, 0, 1},
                               2.0f},
                      MoveCase{"ReparentedKeepingItsWorldPlacement",
                               [](auto&, auto&, auto& b, auto& o) { b.setParent(&o, true); },
                               {0, 0, 1},
                               4.0f},
                      MoveCase{"ItsOldParentAfterItLeft",
                               [](auto&, auto& h, auto& b, auto&) {
                                 // The box leaves first, keeping world z 5, and only then does its
                                 // old parent move. A link left to the old parent would drag the
                                 // face from 4 to 2.
                                 b.setParent(nullptr, true);
                                 h.transform().setPosition({0, 0, -2});
                               },
                               {0, 0, 1},
                               4.0f},
                      MoveCase{"WhileHidden",
                               [](auto&, auto&, auto& b, auto&) {
                                 // The position is written while the box is inactive, with no step
                                 // before it returns, so showing it again must use the new
                                 // placement and not the one it had when hidden.
                                 b.setActive(false);
                                 b.transform().setPosition({0, 0, 3});
                                 b.setActive(true);
                               },
                               {0, 0, 1},
                               2.0f}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST_F(StaticMoves, AColliderOffCentreOnItsObjectTurnsWithIt) {
  // Takes the fixture's box out of the lane, as its face at 4 would stop the ray before the post.
  box->setActive(false);
  auto& post = world.createObject("Post");
  post.transform().setPosition({0, 0, 8});
  auto& shape = post.addComponent<engine::BoxCollider>();
  shape.size = {2, 2, 2};
  // The offset of 2 puts the shape's centre at 8 + 2 = 10 and its near face at 9. After the half
  // turn the centre is at 8 - 2 = 6 and the face at 5, though the object's position has not
  // changed.
  shape.center = {0, 0, 2};
  world.step(engine::World::kFixedStep);
  EXPECT_NEAR(distanceAlong({0, 0, 1}), 9.0f, 1e-3f);
  post.transform().setRotation(Quat::euler({0, 180, 0}));
  // No step runs between the turn and this ray, so the query itself has to see pending moves.
  EXPECT_NEAR(distanceAlong({0, 0, 1}), 5.0f, 1e-3f);
}

TEST_F(StaticMoves, ATriggerFlagFlippedLaterByCodeOrByDataIsObeyed) {
  auto& collider = *box->getComponent<engine::BoxCollider>();
  // A plain assignment has to reach physics, again without a step before the ray, which now goes
  // on to Backstop.
  collider.isTrigger = true;
  EXPECT_NEAR(distanceAlong({0, 0, 1}), 14.5f, 1e-3f) << "rays pass through triggers";
  collider.isTrigger = false;
  EXPECT_NEAR(distanceAlong({0, 0, 1}), 4.0f, 1e-3f);

  const engine::FieldInfo* field = collider.typeInfo().field("isTrigger");
  ASSERT_NE(field, nullptr);
  // The same flag set through its type information, as data would do it. An empty string means
  // success and any other text is the error.
  EXPECT_EQ(field->set(&collider, engine::FieldValue(true)), "");
  EXPECT_TRUE(collider.isTrigger);
  engine::FieldValue read = field->get(&collider);
  ASSERT_TRUE(read.is<bool>());
  EXPECT_TRUE(read.as<bool>());
  EXPECT_NEAR(distanceAlong({0, 0, 1}), 14.5f, 1e-3f);
  EXPECT_NE(field->set(&collider, engine::FieldValue(std::string("yes"))), "");
  EXPECT_TRUE(collider.isTrigger) << "a bad value changes nothing";
}

TEST_F(StaticMoves, ABodyFallsThroughAColliderThatBecameATriggerAndHearsOfIt) {
  ground();
  auto& shelf = crate("Shelf", {0, 2, 0}, false);
  // Flattened to a thin plate across the ball's path, so a shelf that was still solid would hold
  // the ball up near y 2.
  shelf.transform().setLocalScale({4, 0.2f, 4});
  auto& spy = shelf.addComponent<physics_test::ContactSpy>();
  auto& ball = crate("Ball", {0, 6, 0});
  world.step(engine::World::kFixedStep);  // built as a solid shelf
  shelf.getComponent<engine::BoxCollider>()->isTrigger = true;
  run(1.5);
  EXPECT_TRUE(spy.collisions.empty());
  // One pass through the shelf gives one trigger entry, and the empty collision list shows that
  // the two never touched as solids.
  EXPECT_EQ(spy.triggers.size(), 1u);
  EXPECT_LT(ball.transform().position().y, 1.0f);
}

TEST_F(StaticMoves, AColliderThatMovedAndWentAwayLeavesNothingBehind) {
  // Moved, then disabled before physics heard of the move.
  box->transform().setPosition({0, 0, 3});
  // The move and the disabling fall in the same gap between steps, so the notice of the move is
  // still pending when the collider goes.
  box->getComponent<engine::BoxCollider>()->setEnabled(false);
  world.step(1.0 / 60);
  EXPECT_NEAR(distanceAlong({0, 0, 1}), 14.5f, 1e-3f);
  // Enabled again, the collider must stand at z 3, where it was moved before it was disabled,
  // giving a face at 2.
  box->getComponent<engine::BoxCollider>()->setEnabled(true);
  EXPECT_NEAR(distanceAlong({0, 0, 1}), 2.0f, 1e-3f);

  // Moved, then destroyed with its parent at the end of the frame.
  box->transform().setPosition({0, 0, 6});
  // Holder and its child box go together, so neither pointer may be used below this step.
  world.destroy(*holder);
  world.step(1.0 / 60);
  // Moving the surviving grandparent checks that nothing still follows the destroyed box through
  // it.
  top->transform().setPosition({0, 0, 1});
  world.step(1.0 / 60);
  EXPECT_NEAR(distanceAlong({0, 0, 1}), 14.5f, 1e-3f);
}

TEST_F(StaticMoves, ATriggerRidingOnABodyFollowsItsCarrier) {
  ground();
  auto& ball = crate("Ball", {0, 0.5f, 0});
  auto& ballSpy = ball.addComponent<physics_test::ContactSpy>();
  auto& carrier = world.createObject("Carrier");
  carrier.transform().setPosition({20, 1, 0});
  carrier.addComponent<engine::Rigidbody>().isKinematic = true;
  // The zone has no Rigidbody of its own. It moves only because its parent does, which is the case
  // under test.
  auto& zone = carrier.createChild("Zone");
  auto& sensor = zone.addComponent<engine::BoxCollider>();
  sensor.size = {3, 3, 3};
  sensor.isTrigger = true;
  run(0.5);
  EXPECT_TRUE(ballSpy.triggers.empty());

  // The zone reaches 1.5 to each side, so at x 20 it starts at 18.5, far from the ball. With the
  // carrier at x 0 it spans -1.5 to 1.5 and takes the ball in.
  carrier.transform().setPosition({0, 1, 0});
  run(0.2);
  ASSERT_EQ(ballSpy.triggers.size(), 1u);
  // The ball hears of the zone's own collider, not of the carrier that holds the body.
  EXPECT_EQ(ballSpy.triggers[0], &sensor);
}

}  // namespace
