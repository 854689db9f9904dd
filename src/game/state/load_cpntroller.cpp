/*
 * At start, shows the child picked by the stored level number for mode 1; the other children are
 * left as they are.
 */
#include "game/state/load_cpntroller.h"

#include "engine/core/world.h"
#include "game/state/prefs.h"
#include "game/state/scene_refs.h"

namespace game {

RIGWAY_DEFINE_COMPONENT(Load_Cpntroller)

void Load_Cpntroller::describe(engine::TypeBuilder<Load_Cpntroller>&) {}

void Load_Cpntroller::Start() {
  int level = prefs::getInt(world(), keys::kSelectedLevelMode1);
  setShown(checkedChild(world(), gameObject(), level, "Load_Cpntroller level"), true);
}

}  // namespace game
