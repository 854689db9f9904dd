// Keeps its object turned toward one target of a list, world up kept up; Space steps to the
// next target.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace game {

class TargetIndicator : public engine::Component {
  RIGWAY_COMPONENT(TargetIndicator)
 public:
  static void describe(engine::TypeBuilder<TargetIndicator>& t);

  std::vector<engine::Live<engine::GameObject>> targets;
  int currentLevel = 0;

  void Update() override;
};

}  // namespace game
