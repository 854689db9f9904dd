// Puts an object under the physics simulation: gravity, forces, contacts. Colliders on the object
// and its children (down to the next Rigidbody) make up its shape. A kinematic body is moved by
// code only and pushes dynamic bodies out of its way.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"

class btRigidBody;

namespace engine {

class Rigidbody : public Component {
  RIGWAY_COMPONENT(Rigidbody)
 public:
  static void describe(TypeBuilder<Rigidbody>& t);

  float mass = 1;
  bool isKinematic = false;
  bool useGravity = true;
  // Linear and angular damping per second: velocity falls by e^-drag each second.
  float drag = 0;
  float angularDrag = 0.05f;
  // Offset of the centre of mass from the object's origin, in the object's frame.
  Vec3 centerOfMass;

  void OnEnable() override;
  void OnDisable() override;

  Vec3 velocity() const;
  // Zero really stops the body: forces gathered for the next step are dropped too.
  void setVelocity(Vec3 v);
  Vec3 linearVelocity() const { return velocity(); }
  void setLinearVelocity(Vec3 v) { setVelocity(v); }
  // Radians per second about each world axis.
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 w);
  // A force in newtons for the next physics step, at the centre of mass.
  void addForce(Vec3 force);

  // For the vehicle kit: the Bullet body while the component is enabled, else null.
  btRigidBody* native() const { return native_; }

 private:
  friend class PhysicsBody;
  btRigidBody* native_ = nullptr;
};

}  // namespace engine
