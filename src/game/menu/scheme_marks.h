// Shows on the settings panel which way the truck is steered now: one mark per control scheme,
// only the current scheme's shown. It reads the vehicle package every frame while the panel is
// up, so a scheme chosen anywhere (the level's own controls too) shows when the panel opens.
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace game {

class SchemeMarks : public engine::Component {
  RIGWAY_COMPONENT(SchemeMarks)
 public:
  static void describe(engine::TypeBuilder<SchemeMarks>& t);

  engine::Live<engine::GameObject> wheelMark;
  engine::Live<engine::GameObject> tiltMark;
  engine::Live<engine::GameObject> buttonsMark;

  void Update() override;
};

}  // namespace game
