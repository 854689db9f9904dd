// A flat test ground (one big static box) and a truck built in code the way a level has it: a
// root with a Rigidbody and the controller, its collider on a child tagged "Player".
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/truck_controller.h"
#include "kits/vehicle/vehicle_settings.h"

namespace vehicle_test {

// GoogleTest constructs a new fixture for each test, so trucks, settings changes and log lines do
// not carry over.
class TruckFixture : public ::testing::Test {
 protected:
  TruckFixture() {
    log.setStderr(false);
    world.addService(std::make_unique<engine::PhysicsWorld>());
    world.newEmptyScene();
    auto& ground = world.createObject("Ground");
    // The box is 1 thick, so its top face lies at y = 0.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<engine::BoxCollider>().size = {2000, 1, 2000};
  }

  // The body and the cab's collider are in place before the controller is added last. The cab's
  // underside is 0.6 above the root (1.3 - 0.7), which leaves room below it for the wheels.
  kits::TruckController& truck(const std::string& name = "Truck", engine::Vec3 at = {0, 0.3f, 0}) {
    auto& root = world.createObject(name);
    root.transform().setPosition(at);
    auto& rb = root.addComponent<engine::Rigidbody>();
    rb.mass = 1800;
    rb.centerOfMass = {0, 0.6f, 0};
    auto& cab = root.createChild("Cab");
    cab.setTag("Player");
    cab.transform().setLocalPosition({0, 1.3f, 0});
    cab.addComponent<engine::BoxCollider>().size = {2.2f, 1.4f, 5.2f};
    return root.addComponent<kits::TruckController>();
  }

  engine::AudioSource& sound(engine::GameObject& on, const std::string& name) {
    auto& o = on.createChild(name);
    auto& s = o.addComponent<engine::AudioSource>();
    // With this off, a playing source means that something started it explicitly. The clip is one
    // second long: 8000 samples at 8000 Hz.
    s.playOnAwake = false;
    s.clip = engine::AudioClip::fromSamples(name, 8000, std::vector<float>(8000, 0.1f));
    return s;
  }

  void run(double seconds) {
    // Rounding keeps a product just below a whole number from losing a step; 0.1 s gives 6 steps.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i)
      world.step(1.0 / 60);
  }

  // Degrees from +z towards +x: 0 facing +z, 90 facing +x, and negative to the left.
  static float heading(const kits::TruckController& t) {
    engine::Vec3 f = t.transform().forward();
    return std::atan2(f.x, f.z) * engine::kRadToDeg;
  }

  // Must stay declared before world, which is constructed with it and is destroyed first.
  engine::Log log;
  engine::World world{log};
};

}  // namespace vehicle_test
