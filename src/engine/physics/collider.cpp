#include "engine/physics/collider.h"

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace engine {

TriggerSwitch& TriggerSwitch::operator=(bool on) {
  if (on == on_) return *this;
  on_ = on;
  owner_.triggerFlipped();
  return *this;
}

void Collider::OnEnable() {
  if (auto* physics = world().service<PhysicsWorld>()) physics->addCollider(*this);
}

void Collider::OnDisable() {
  if (auto* physics = world().service<PhysicsWorld>()) physics->removeCollider(*this);
}

void Collider::triggerFlipped() {
  // Before its first OnEnable (a scene file's fields, a test's set-up) physics reads it anyway.
  if (slot_ == kNoSlot) return;
  if (auto* physics = world().service<PhysicsWorld>()) physics->colliderChanged(*this);
}

void Collider::shapeChanged() {
  if (!isActiveAndEnabled()) return;
  if (auto* physics = world().service<PhysicsWorld>()) physics->colliderChanged(*this);
}

}  // namespace engine
