// Counts the starts of the game: "appLaunchCount" goes up by one each time this component starts
// and is written to storage at once.
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace game {

class UseOfRemoteConfig : public engine::Component {
  RIGWAY_COMPONENT(UseOfRemoteConfig)
 public:
  static void describe(engine::TypeBuilder<UseOfRemoteConfig>& t);

  // The count after this start.
  int appLaunchCount = 0;

  void Start() override;
};

}  // namespace game
