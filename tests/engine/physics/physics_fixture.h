// A tiny physics scene built in code: a world with the physics service, helpers that make
// grounds, crates and triggers, and a spy that records the contacts its object hears of.
#pragma once

#include <gtest/gtest.h>
#include <cmath>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/data/type_builder.h"
#include "engine/log/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace physics_test {

// Add it to an object before the steps whose contacts matter, since it records only what happens
// while it is there. Nothing clears the lists, so a repeated contact shows up as a larger size.
class ContactSpy : public engine::Component {
  RIGWAY_COMPONENT(ContactSpy)
 public:
  static void describe(engine::TypeBuilder<ContactSpy>&) {}

  struct Hit {
    engine::GameObject* other;
    engine::Collider* collider;
    engine::Rigidbody* rigidbody;
    // Taken as text at the moment of contact, so a later change of tag does not alter the record.
    // The pointers beside it need their objects to stay alive.
    std::string tag;
    engine::Vec3 relativeVelocity;
  };
  std::vector<Hit> collisions;
  std::vector<engine::Collider*> triggers;

  void OnCollisionEnter(const engine::Collision& c) override {
    collisions.push_back({c.gameObject, c.collider, c.rigidbody, c.tag(), c.relativeVelocity});
  }
  void OnTriggerEnter(engine::Collider& other) override { triggers.push_back(&other); }
};

class PhysicsFixture : public ::testing::Test {
 protected:
  // The world takes ownership of the service; physics just points into it. It is added before the
  // scene is made, so it is there for the first object.
  PhysicsFixture() {
    log.setStderr(false);
    physics = &world.addService(std::make_unique<engine::PhysicsWorld>());
    world.newEmptyScene();
  }

  // Rounds to whole steps of 1/60 s: run(0.5) makes 30. Cutting off instead could lose a step when
  // the product falls just below a whole number.
  void run(double seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i)
      world.step(1.0 / 60);
  }

  // A static box whose top is at y = 0.
  engine::GameObject& ground(const std::string& tag = "Ground") {
    auto& g = world.createObject("Ground");
    g.setTag(tag);
    g.transform().setPosition({0, -0.5f, 0});
    g.addComponent<engine::BoxCollider>().size = {100, 1, 100};
    return g;
  }

  // Without a body it is a static box. The tag is Crate whatever the name.
  engine::GameObject& crate(const std::string& name, engine::Vec3 at, bool body = true) {
    auto& c = world.createObject(name);
    c.setTag("Crate");
    c.transform().setPosition(at);
    if (body) c.addComponent<engine::Rigidbody>();
    c.addComponent<engine::BoxCollider>();
    return c;
  }

  engine::GameObject& trigger(const std::string& name, engine::Vec3 at, engine::Vec3 size) {
    auto& t = world.createObject(name);
    t.setTag("Zone");
    t.transform().setPosition(at);
    auto& box = t.addComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return t;
  }

  // Declared before world, which is built from it, so the log also outlives the world on
  // destruction.
  engine::Log log;
  engine::World world{log};
  engine::PhysicsWorld* physics = nullptr;
};

}  // namespace physics_test
