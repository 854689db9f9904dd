// A box of `size` around the collider's center.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
  RIGWAY_COMPONENT(BoxCollider)
 public:
  static void describe(TypeBuilder<BoxCollider>& t);

  Vec3 size{1, 1, 1};

  std::unique_ptr<btCollisionShape> createShape(Vec3 scale, bool dynamic) const override;
};

}  // namespace engine
