// rigway_physics_scene BOXES TRUCKS STEPS: the benchmark scene through the engine's own objects,
// colliders and vehicle package. Each step is a whole frame of 0.02 s (one fixed physics step,
// the trucks' controllers, the rest of the frame), which is what a game pays per step.
// Its twin on bare Bullet is bullet_floor; the last line is per_step_us=N.
#include <chrono>
#include <memory>
#include <vector>

#include "bench/physics_scene/scene_layout.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/truck_controller.h"

namespace {

using namespace bench_scene;

engine::Vec3 vec(Point p) {
  return {p.x, p.y, p.z};
}

void addBox(engine::World& world, const char* name, Point centre, Point size) {
  auto& box = world.createObject(name);
  box.transform().setPosition(vec(centre));
  box.addComponent<engine::BoxCollider>().size = vec(size);
}

engine::GameObject& addTruck(engine::World& world, Point start) {
  auto& truck = world.createObject("Truck");
  truck.transform().setPosition(vec(start));
  auto& rb = truck.addComponent<engine::Rigidbody>();
  rb.mass = kTruckMass;
  rb.centerOfMass = vec(kCentreOfMass);
  rb.angularDrag = kAngularDrag;
  auto& cab = truck.createChild("Cab");
  cab.transform().setLocalPosition(vec(kCabOffset));
  cab.addComponent<engine::BoxCollider>().size = vec(kCabSize);
  auto& controller = truck.addComponent<kits::TruckController>();
  controller.wheelPositions.clear();
  for (Point w : kWheels)
    controller.wheelPositions.push_back(vec(w));
  controller.wheelRadius = kWheelRadius;
  controller.suspensionRest = kSuspensionRest;
  controller.setInput(1, 0, 0, false);
  return truck;
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  if (!parseArgs(argc, argv, args)) return 2;
  engine::Log log;
  log.setStderr(false);
  engine::World world(log);
  world.addService(std::make_unique<engine::PhysicsWorld>());
  world.newEmptyScene();

  addBox(world, "Ground", kGroundCentre, kGroundSize);
  for (Point c : boxCentres(args.boxes))
    addBox(world, "Box", c, kBoxSize);
  std::vector<engine::GameObject*> trucks;
  std::vector<Point> starts = truckStarts(args.trucks, args.boxes);
  trucks.reserve(starts.size());
  for (Point s : starts)
    trucks.push_back(&addTruck(world, s));

  for (int i = 0; i < kWarmUpSteps; ++i)
    world.step(kStep);
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < args.steps; ++i)
    world.step(kStep);
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - t0;

  double travelled = 0;
  for (std::size_t i = 0; i < trucks.size(); ++i)
    travelled += trucks[i]->transform().position().z - starts[i].z;
  report("rigway_physics_scene", args, elapsed.count(),
         trucks.empty() ? 0 : travelled / static_cast<double>(trucks.size()));
  return 0;
}
