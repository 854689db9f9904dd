// The settings' ghost switch: whether the best run of a level rides along as a ghost. Its
// label says which; the choice is saved at once.
#pragma once

#include "engine/core/component.h"
#include "engine/core/live.h"
#include "engine/data/type_builder.h"

namespace engine {
class Text;
}

namespace game {

class GhostToggle : public engine::Component {
  RIGWAY_COMPONENT(GhostToggle)
 public:
  static void describe(engine::TypeBuilder<GhostToggle>& t);

  engine::Live<engine::Text> label;

  void Toggle();
  void OnEnable() override;

 private:
  void show();
};

}  // namespace game
