#include "engine/physics/sphere_collider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

RIGWAY_REGISTER_COMPONENT(SphereCollider)

void SphereCollider::describe(TypeBuilder<SphereCollider>& t) {
  describeCollider(t);
  t.field("radius", &SphereCollider::radius);
}

std::unique_ptr<btCollisionShape> SphereCollider::createShape(Vec3 scale, bool) const {
  // A sphere stays a sphere: the largest axis of the scale wins.
  float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return std::make_unique<btSphereShape>(std::max(0.001f, std::fabs(radius) * s));
}

}  // namespace engine
