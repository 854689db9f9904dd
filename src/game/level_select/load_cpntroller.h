// The per-level selector of the mode-1 level scene: shows the child of its object at the saved
// "selectedlevelmode1", so the object needs one child per mode-1 level in level order.
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace game {

class Load_Cpntroller : public engine::Component {
  RIGWAY_COMPONENT(Load_Cpntroller)
 public:
  static void describe(engine::TypeBuilder<Load_Cpntroller>& t);

  void Start() override;
};

}  // namespace game
