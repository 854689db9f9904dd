/*
 * Keeps the saved "setcheck", which GameManager reads before a respawn: 0 from the start of the
 * level, 1 once the "Player" object enters.
 */
#include "game/level/checkpnt.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/prefs/prefs.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(Checkpnt)

void Checkpnt::describe(engine::TypeBuilder<Checkpnt>&) {}

void Checkpnt::Start() {
  prefs::setInt(world(), keys::kSetCheck, 0);
}

void Checkpnt::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  prefs::setInt(world(), keys::kSetCheck, 1);
  startTask(DestroyCheckpointAfterDelay(kRemoveDelay));
}

engine::Task Checkpnt::DestroyCheckpointAfterDelay(double delay) {
  co_await engine::Seconds(delay);
  // Destroys the object this task belongs to, so it has to stay the last step.
  world().destroy(gameObject());
}

}  // namespace game
