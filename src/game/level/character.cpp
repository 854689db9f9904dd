/*
 * Moves its object forward every frame by speed times frame time: a 0.02 s frame gives 0.04 units.
 */
#include "game/level/character.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(Character)

void Character::describe(engine::TypeBuilder<Character>&) {}

void Character::Update() {
  transform().translate(transform().forward() * (kSpeed * static_cast<float>(world().deltaTime())));
}

}  // namespace game
