/*
 * Carries a game object's mass, damping and motion calls to a Bullet body. Enabling hands the
 * component to PhysicsWorld and disabling takes it back. The calls in between go through native_:
 * while it is null, reads give a zero vector and writes do nothing.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(Rigidbody)

void Rigidbody::describe(TypeBuilder<Rigidbody>& t) {
  t.field("mass", &Rigidbody::mass);
  t.field("isKinematic", &Rigidbody::isKinematic);
  t.field("useGravity", &Rigidbody::useGravity);
  t.field("drag", &Rigidbody::drag);
  t.field("angularDrag", &Rigidbody::angularDrag);
  t.field("centerOfMass", &Rigidbody::centerOfMass);
}

void Rigidbody::OnEnable() {
  if (auto* physics = world().service<PhysicsWorld>()) physics->addRigidbody(*this);
}

void Rigidbody::OnDisable() {
  if (auto* physics = world().service<PhysicsWorld>()) physics->removeRigidbody(*this);
}

Vec3 Rigidbody::velocity() const {
  return native_ ? fromBt(native_->getLinearVelocity()) : Vec3{};
}

void Rigidbody::setVelocity(Vec3 v) {
  if (!native_) return;
  native_->setLinearVelocity(toBt(v));
  // This clears gathered torque as well as force. A zero velocity does not wake the body, so one
  // at rest may stay asleep.
  if (v == Vec3{}) native_->clearForces();
  // Bullet does not move a sleeping body, so a new velocity would have no effect without waking it
  // first.
  if (v != Vec3{}) native_->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
  return native_ ? fromBt(native_->getAngularVelocity()) : Vec3{};
}

void Rigidbody::setAngularVelocity(Vec3 w) {
  if (!native_) return;
  native_->setAngularVelocity(toBt(w));
  if (w != Vec3{}) native_->activate(true);
}

void Rigidbody::addForce(Vec3 force) {
  if (!native_ || isKinematic) return;
  native_->applyCentralForce(toBt(force));
  native_->activate(true);
}

}  // namespace engine
