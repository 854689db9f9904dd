// Finds the contacts that began in the last physics step and hands them to the components
// after the step: the two sides of a new contact each hear of it once per object.
#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/live.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

class btDispatcher;

namespace engine {

class World;

struct ContactEvent {
  Live<Collider> colliderA, colliderB;
  // The bodies the colliders belong to, or ride on as triggers; empty for static ones.
  Live<Rigidbody> bodyA, bodyB;
  bool trigger = false;
  Vec3 point;
  Vec3 normalOnA;  // from B toward A
  Vec3 velocityOfAOnB;
};

class ContactTracker {
 public:
  // The contacts touching now that were not touching after the previous step.
  std::vector<ContactEvent> gather(btDispatcher& dispatcher);
  static void deliver(World& world, const std::vector<ContactEvent>& events);

 private:
  std::set<std::pair<uint64_t, uint64_t>> touching_;
};

}  // namespace engine
