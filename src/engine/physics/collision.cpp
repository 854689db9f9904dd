/*
 * Looks up the other collider's tag for a contact.
 */
#include "engine/physics/collision.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace engine {

const std::string& Collision::tag() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  return collider ? collider->gameObject().tag() : kNone;
}

}  // namespace engine
