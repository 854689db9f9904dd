// A walking figure: straight ahead along its own forward axis at 2 units per second of game time.
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace game {

class Character : public engine::Component {
  RIGWAY_COMPONENT(Character)
 public:
  static void describe(engine::TypeBuilder<Character>& t);

  static constexpr float kSpeed = 2;

  void Update() override;
};

}  // namespace game
