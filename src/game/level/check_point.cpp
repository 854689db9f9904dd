/*
 * Keeps a spawn pose for the truck and carries out the respawn that GameManager requests through
 * its `checkpoints` flag. Start records a first pose and clears the saved "setcheck"; the truck's
 * first pass sets it to 1. While the flag is up, Update hides the truck and schedules Checkpoint,
 * which moves the truck, lowers the flag and shows it again.
 */
#include "game/level/check_point.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/level/game_manager.h"
#include "game/platform/platform_calls.h"
#include "game/prefs/prefs.h"
#include "game/refs/scene_refs.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(checkPoint)

engine::Live<checkPoint> checkPoint::Instance;

void checkPoint::describe(engine::TypeBuilder<checkPoint>& t) {
  t.field("spawnpoint", &checkPoint::spawnpoint);
  t.field("spawnpoint1", &checkPoint::spawnpoint1);
  t.field("soundPlayed", &checkPoint::soundPlayed);
  t.classField("Instance", &checkPoint::Instance);
  t.op("false12", &checkPoint::false12);
  // Update passes this op name to Invoke as a string, so the two must change together.
  t.op("Checkpoint", &checkPoint::Checkpoint);
}

void checkPoint::Start() {
  // The first live checkpoint keeps the shared Instance; a later one does not replace it.
  if (!Instance) Instance = this;
  prefs::setInt(world(), keys::kSetCheck, 0);
  recordSpawnPose();
}

void checkPoint::recordSpawnPose() {
  spawnpoint = transform().position();
  spawnpoint1 = transform().rotation();
}

// The request stays raised until the first respawn clears it 0.1 s later, so every frame in
// between schedules one more respawn; each of them puts the truck back at the same pose.
void checkPoint::Update() {
  if (!GameManager::Instance || !GameManager::Instance->checkpoints) return;
  setShown(GameManager::liveCurrentTruck(world()), false);
  Invoke("Checkpoint", kRespawnDelay);
}

void checkPoint::OnTriggerEnter(engine::Collider& other) {
  // soundPlayed guards the whole pass, not just the chime: once it is set, later entries change
  // nothing.
  if (!other.gameObject().compareTag("Player") || soundPlayed) return;
  world().log().info("checkpoint passed");
  engine::Store& store = prefs::store(world());
  prefs::setInt(store, keys::kSetCheck, 1);
  recordSpawnPose();
  world().log().infof("setcheck {}", prefs::getInt(store, keys::kSetCheck));
  world().log().infof("failedchance {}", prefs::getInt(store, keys::kFailedChance));
  soundPlayed = true;
  if (GameManager::Instance) {
    if (auto* chime = GameManager::Instance->checkedPoint.get()) {
      chime->setEnabled(true);
      chime->play();
    }
  }
  Invoke("false12", 0);
}

void checkPoint::false12() {
  setShown(checkedChild(world(), gameObject(), 0, "checkPoint marker"), false);
}

void checkPoint::Checkpoint() {
  engine::GameObject* truck = GameManager::liveCurrentTruck(world());
  // A truck also proves that GameManager::Instance is live, which the unchecked use below depends
  // on.
  if (!truck) return;
  truck->transform().setPositionAndRotation(spawnpoint, spawnpoint1);
  // Stops the motion the truck had before the respawn, which would otherwise carry it off the new
  // pose.
  platform::stopBody(truck);
  world().log().info("truck put back at the checkpoint");
  GameManager::Instance->checkpoints = false;
  truck->setActive(true);
}

}  // namespace game
