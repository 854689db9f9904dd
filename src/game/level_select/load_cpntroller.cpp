/*
 * Shows the child for the saved mode-1 level once, at start. It hides none of the others, so they
 * have to be switched off in the scene already.
 */
#include "game/level_select/load_cpntroller.h"

#include "engine/core/world.h"
#include "game/prefs/prefs.h"
#include "game/refs/scene_refs.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(Load_Cpntroller)

void Load_Cpntroller::describe(engine::TypeBuilder<Load_Cpntroller>&) {}

void Load_Cpntroller::Start() {
  int level = prefs::getInt(world(), keys::kSelectedLevelMode1);
  setShown(checkedChild(world(), gameObject(), level, "Load_Cpntroller level"), true);
}

}  // namespace game
