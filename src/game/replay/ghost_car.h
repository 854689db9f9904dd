// The ghost of a level's best finished run: a see-through truck that drives that run again
// beside the player, at the same time from the start of the attempt. It has no collider and no
// body, so it never touches the physics; it only moves its own object along the kept track.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/data/type_builder.h"
#include "game/replay/ghost_track.h"

namespace game {

class GhostCar : public engine::Component {
  RIGWAY_COMPONENT(GhostCar)
 public:
  static void describe(engine::TypeBuilder<GhostCar>& t);

  // The truck the run was driven with, and its time to the finish.
  int car = 0;
  float finishTime = 0;
  // Game time at which the attempt began; the ghost is that far into its run.
  double startTime = 0;

  void setTrack(std::shared_ptr<const GhostTrack> track);
  const GhostTrack* track() const { return track_.get(); }

  void Start() override;
  void Update() override;

 private:
  void follow();

  std::shared_ptr<const GhostTrack> track_;
};

}  // namespace game
