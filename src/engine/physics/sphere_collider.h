// A sphere of `radius` around the collider's center.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
  RIGWAY_COMPONENT(SphereCollider)
 public:
  static void describe(TypeBuilder<SphereCollider>& t);

  float radius = 0.5f;

  std::unique_ptr<btCollisionShape> createShape(Vec3 scale, bool dynamic) const override;
};

}  // namespace engine
