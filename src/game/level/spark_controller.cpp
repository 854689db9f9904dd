/*
 * Lights the finish effect of the level being played, reading its index from the saved selection
 * of one of the two modes. TruckPlay calls it through Instance when the truck finishes, so Start
 * must have run by then.
 */
#include "game/level/spark_controller.h"

#include "engine/core/world.h"
#include "game/prefs/prefs.h"
#include "game/refs/scene_refs.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(sparkController)

engine::Live<sparkController> sparkController::Instance;

void sparkController::describe(engine::TypeBuilder<sparkController>& t) {
  t.classField("Instance", &sparkController::Instance);
  t.op("Spark", &sparkController::Spark);
  t.op("Spark2", &sparkController::Spark2);
}

void sparkController::Start() {
  // The first live controller keeps the slot; a later one does not replace it.
  if (!Instance) Instance = this;
}

void sparkController::Spark() {
  light(prefs::getInt(world(), keys::kSelectedLevelMode1));
}

void sparkController::Spark2() {
  light(prefs::getInt(world(), keys::kSelectedLevelMode2));
}

void sparkController::light(int levelIndex) {
  setShown(checkedChild(world(), gameObject(), levelIndex, "sparkController finish effect"), true);
}

}  // namespace game
