// A capsule standing along the object's Y axis; `height` is end to end, caps included.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  RIGWAY_COMPONENT(CapsuleCollider)
 public:
  static void describe(TypeBuilder<CapsuleCollider>& t);

  float radius = 0.5f;
  float height = 2.0f;

  std::unique_ptr<btCollisionShape> createShape(Vec3 scale, bool dynamic) const override;
};

}  // namespace engine
