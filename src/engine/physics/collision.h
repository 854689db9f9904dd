// What a component learns about a contact that has just begun: the other side of it.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Collider;
class Rigidbody;

struct Collision {
  // The other side: its body's object when its collider belongs to a body, else the collider's
  // own object.
  GameObject* gameObject = nullptr;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Vec3 point;
  // Points from the other side toward the receiver.
  Vec3 normal;
  // The receiver's velocity minus the other's at the contact point, just before they met.
  Vec3 relativeVelocity;

  // The tag of the other collider's object.
  const std::string& tag() const;
};

}  // namespace engine
