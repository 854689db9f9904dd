// A completion trigger without reward: the truck entering it stops the game, opens the panel
// and mutes the sound. No coins, no unlock, no ad.
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace game {

class LevelComScript : public engine::Component {
  RIGWAY_COMPONENT(LevelComScript)
 public:
  static void describe(engine::TypeBuilder<LevelComScript>& t);

  engine::Live<engine::GameObject> LevelComPanel;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
