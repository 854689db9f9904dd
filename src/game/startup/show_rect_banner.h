// A banner holder for the medium rectangle: shown with its panel when there is a network and the
// rectangle's remote switch is on; otherwise every banner is hidden and the holder switches
// itself off (saying "No Internet" even when it was the switch).
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace game {

class ShowRectBanner : public engine::Component {
  RIGWAY_COMPONENT(ShowRectBanner)
 public:
  static void describe(engine::TypeBuilder<ShowRectBanner>&) {}

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
