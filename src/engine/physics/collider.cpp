#include "engine/physics/collider.h"

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace engine {

void Collider::OnEnable() {
  if (auto* physics = world().service<PhysicsWorld>()) physics->addCollider(*this);
}

void Collider::OnDisable() {
  if (auto* physics = world().service<PhysicsWorld>()) physics->removeCollider(*this);
}

void Collider::shapeChanged() {
  if (!isActiveAndEnabled()) return;
  if (auto* physics = world().service<PhysicsWorld>()) physics->colliderChanged(*this);
}

}  // namespace engine
