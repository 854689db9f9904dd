/*
 * Turns a garage truck each frame in two independent ways: by a sideways drag that a physics ray
 * finds to be over the truck, and by a steady spin. Both scale with the world's frame time, and
 * both can act in the same frame.
 */
#include "game/garage/car_rotation.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(CarRotation)

void CarRotation::describe(engine::TypeBuilder<CarRotation>& t) {
  t.field("rotationSpeed", &CarRotation::rotationSpeed);
  t.field("rotationspeed", &CarRotation::rotationspeed);
}

// Writes dx only when it returns true, so the caller's value stands in all other cases. A missing
// input service, main camera or physics world counts as no drag.
bool CarRotation::draggedOverTruck(float& dx) const {
  auto* input = world().service<engine::Input>();
  if (!input || input->touchCount() < 1) return false;
  const engine::Touch& touch = input->touch(0);
  if (touch.phase != engine::TouchPhase::Moved) return false;
  engine::Camera* camera = engine::Camera::main(world());
  auto* physics = world().service<engine::PhysicsWorld>();
  if (!camera || !physics) return false;
  engine::Ray ray = camera->screenPointToRay(touch.position, input->screenSize());
  engine::RaycastHit hit;
  if (!physics->raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(), hit))
    return false;
  // The ray may hit a child part's collider, so the walk goes up the parents until it meets this
  // truck or runs out.
  for (const engine::GameObject* o = hit.gameObject; o; o = o->parent()) {
    if (o == &gameObject()) {
      dx = touch.deltaPosition.x;
      return true;
    }
  }
  return false;
}

void CarRotation::Update() {
  auto dt = static_cast<float>(world().deltaTime());
  float dx = 0;
  // A turn about the downward axis: a finger moving right turns the truck anticlockwise as seen
  // from above.
  if (draggedOverTruck(dx)) gameObject().transform().rotate({0, -1, 0}, dx * rotationspeed * dt);
  if (rotationSpeed.x == 0 && rotationSpeed.y == 0 && rotationSpeed.z == 0) return;
  engine::Transform& t = gameObject().transform();
  // With rotationSpeed.y at 30 and a frame of 0.02 s, this adds 0.6 degrees.
  t.setLocalEulerAngles(t.localEulerAngles() + rotationSpeed * dt);
}

}  // namespace game
