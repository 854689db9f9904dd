/*
 * Describes the capsule's fields and converts its end-to-end height into the measure Bullet
 * expects.
 */
#include "engine/physics/capsule_collider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

RIGWAY_REGISTER_COMPONENT(CapsuleCollider)

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t) {
  describeCollider(t);
  t.field("radius", &CapsuleCollider::radius);
  t.field("height", &CapsuleCollider::height);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::createShape(Vec3 scale, bool) const {
  // The cross-section must stay round, so the larger of the x and z scales wins; the floor avoids
  // a zero radius.
  float r = std::max(0.001f, std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.z)));
  // Radius 0.5 and height 2 leave a straight part of 1. A height below the diameter leaves 0, a
  // sphere.
  float total = std::fabs(height * scale.y);
  // Bullet measures the straight part between the caps only.
  return std::make_unique<btCapsuleShape>(r, std::max(0.0f, total - 2 * r));
}

}  // namespace engine
