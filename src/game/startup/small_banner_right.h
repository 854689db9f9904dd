// The banner holder of the driving HUD. Enabled, it hides the rectangle, notes in
// "Network-Off-InGame" whether the network is missing, and then either hides the top banner and
// switches itself off (no network now, or "Network-Off-From Splash" set), or asks for the top
// banner 0.1 s later. Switched off for want of a network it stays off for the life of its scene;
// the copy in the next scene tests again.
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace game {

class SmallBannerRight : public engine::Component {
  RIGWAY_COMPONENT(SmallBannerRight)
 public:
  static void describe(engine::TypeBuilder<SmallBannerRight>& t);

  static constexpr double kShowDelay = 0.1;

  void OnEnable() override;
  void OnDisable() override;
  void ShowAdaptive();
};

}  // namespace game
