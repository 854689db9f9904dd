// A banner holder: while its panel is shown the standard top banner is asked for; without a
// network it hides every banner and switches itself off instead.
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace game {

class ShowSmallBanner : public engine::Component {
  RIGWAY_COMPONENT(ShowSmallBanner)
 public:
  static void describe(engine::TypeBuilder<ShowSmallBanner>&) {}

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
