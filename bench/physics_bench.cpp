// One physics step of a level-sized scene: 500 static boxes and a truck driving among them.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/truck_controller.h"

namespace {

// The ground and the boxes get a collider but no Rigidbody. The truck's collider sits on its child
// "Cab", while the Rigidbody and the controller sit on the truck itself.
void buildScene(engine::World& world) {
  world.newEmptyScene();
  auto& ground = world.createObject("Ground");
  ground.transform().setPosition({0, -0.5f, 0});
  ground.addComponent<engine::BoxCollider>().size = {2000, 1, 2000};
  // With the ground this makes 500 static colliders, so a change to the count here changes what
  // the benchmark's name promises.
  for (int i = 0; i < 499; ++i) {
    auto& box = world.createObject("Box");
    int row = i / 25;
    // 25 boxes to a row, 8 apart: i = 498 is row 19, column 23, so it stands at x = 84, z = 172.
    box.transform().setPosition({float(i % 25) * 8 - 100, 1, float(row) * 8 + 20});
    box.addComponent<engine::BoxCollider>().size = {2, 2, 2};
  }
  auto& truck = world.createObject("Truck");
  truck.transform().setPosition({0, 0.3f, 0});
  auto& rb = truck.addComponent<engine::Rigidbody>();
  rb.mass = 1800;
  rb.centerOfMass = {0, 0.6f, 0};
  auto& cab = truck.createChild("Cab");
  cab.transform().setLocalPosition({0, 1.3f, 0});
  cab.addComponent<engine::BoxCollider>().size = {2.2f, 1.4f, 5.2f};
  truck.addComponent<kits::TruckController>().setInput(0.5f, 0.2f, 0, false);
}

void BM_PhysicsStep500BoxesAndATruck(benchmark::State& state) {
  engine::Log log;
  log.setStderr(false);
  engine::World world(log);
  auto& physics = world.addService(std::make_unique<engine::PhysicsWorld>());
  buildScene(world);
  // Let the truck settle and get rolling, so the step measured is an ordinary one.
  for (int i = 0; i < 120; ++i)
    world.step(1.0 / 60);
  // Calls the physics service directly rather than world.step, so the figure leaves out the rest
  // of a frame.
  for (auto _ : state)
    physics.onFixedStep(world, engine::World::kFixedStep);
}
BENCHMARK(BM_PhysicsStep500BoxesAndATruck)->Unit(benchmark::kMicrosecond);

}  // namespace
