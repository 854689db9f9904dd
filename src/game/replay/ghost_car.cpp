/*
 * Places its object on a kept track by the game time since startTime, not by adding up steps, so
 * uneven frames cannot make it drift. Set startTime before setTrack, which already places the
 * object once.
 */
#include "game/replay/ghost_car.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(GhostCar)

void GhostCar::describe(engine::TypeBuilder<GhostCar>& t) {
  t.field("car", &GhostCar::car);
  t.field("finishTime", &GhostCar::finishTime);
}

void GhostCar::setTrack(std::shared_ptr<const GhostTrack> track) {
  track_ = std::move(track);
  // A null track leaves the object where it stands, with car and finishTime unchanged.
  if (!track_) return;
  car = track_->car;
  finishTime = static_cast<float>(track_->finishTime);
  follow();
}

void GhostCar::Start() {
  follow();
}

void GhostCar::Update() {
  follow();
}

void GhostCar::follow() {
  if (!track_ || track_->empty()) return;
  GhostPose p = track_->at(world().time() - startTime);
  transform().setPosition(p.position);
  transform().setRotation(p.rotation);
}

}  // namespace game
