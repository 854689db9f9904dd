// The frame behind the rectangle banner: it switches itself off when the banner cannot be there,
// without a network or with the rectangle's remote switch off (also before the switches have
// arrived at all).
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace game {

class AdsBG : public engine::Component {
  RIGWAY_COMPONENT(AdsBG)
 public:
  static void describe(engine::TypeBuilder<AdsBG>&) {}

  void OnEnable() override;
};

}  // namespace game
