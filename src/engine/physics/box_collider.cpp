/*
 * Exposes the box's fields to the type description and builds its Bullet shape, which is convex
 * and so serves static and dynamic bodies alike.
 */
#include "engine/physics/box_collider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace engine {

RIGWAY_REGISTER_COMPONENT(BoxCollider)

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
  describeCollider(t);
  t.field("size", &BoxCollider::size);
}

std::unique_ptr<btCollisionShape> BoxCollider::createShape(Vec3 scale, bool) const {
  // Bullet takes half extents: size (2, 1, 4) at scale 1 gives (1, 0.5, 2). A mirroring scale
  // would make them negative, hence the absolute values.
  Vec3 half = size.scaled(scale) * 0.5f;
  return std::make_unique<btBoxShape>(
      btVector3(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)));
}

}  // namespace engine
