// The level's checkpoint: a trigger volume that, when the truck first passes it, records its own
// pose as the spawn pose, saves "setcheck" = 1, chimes and hides its marker (its first child).
// From then on it answers the level manager's respawn request by putting the truck back there.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"

namespace game {

class checkPoint : public engine::Component {
  RIGWAY_COMPONENT(checkPoint)
 public:
  static void describe(engine::TypeBuilder<checkPoint>& t);

  static constexpr double kRespawnDelay = 0.1;

  engine::Vec3 spawnpoint;
  engine::Quat spawnpoint1;
  bool soundPlayed = false;
  static engine::Live<checkPoint> Instance;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void false12();
  void Checkpoint();

 private:
  void recordSpawnPose();
};

}  // namespace game
