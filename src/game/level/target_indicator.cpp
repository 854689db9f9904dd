/*
 * Aims its object at the current target each frame and moves on through the list when the target
 * action is pressed. The turn comes before the key check, so a new choice shows from the next
 * frame.
 */
#include "game/level/target_indicator.h"

#include "engine/core/world.h"
#include "game/controls/game_actions.h"
#include "game/refs/scene_refs.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(TargetIndicator)

void TargetIndicator::describe(engine::TypeBuilder<TargetIndicator>& t) {
  t.field("targets", &TargetIndicator::targets);
  t.field("currentLevel", &TargetIndicator::currentLevel);
}

void TargetIndicator::Update() {
  if (targets.empty()) {
    world().log().error("Targets array is not set or is empty!");
    return;
  }
  if (engine::GameObject* target = checkedEntry(world(), targets, currentLevel, "TargetIndicator"))
    transform().lookAt(target->transform().position(), engine::Vec3::up());
  if (actionDown(world(), GameAction::kTarget))
    currentLevel = (currentLevel + 1) % static_cast<int>(targets.size());
}

}  // namespace game
