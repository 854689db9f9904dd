// The nearest surface a ray met.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Collider* collider = nullptr;
  // The object that carries the collider that was hit.
  GameObject* gameObject = nullptr;
};

}  // namespace engine
