// Owns the finish effects of a level scene: child k of its object lights at the finish of level k.
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace game {

class sparkController : public engine::Component {
  RIGWAY_COMPONENT(sparkController)
 public:
  static void describe(engine::TypeBuilder<sparkController>& t);

  static engine::Live<sparkController> Instance;

  void Start() override;
  // The effect of the selected mode-1 level, and of the selected mode-2 level.
  void Spark();
  void Spark2();

 private:
  void light(int levelIndex);
};

}  // namespace game
