// The full-screen face of a sandbox ad: sits on the ad screen's root object, so that its close
// and click buttons are bound by name like every other button of the game, and a scenario can
// tap them (`tap SandboxAdScreen.Close`).
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace kits {

class AdStage;

class SandboxAdScreen : public engine::Component {
  RIGWAY_COMPONENT(SandboxAdScreen)
 public:
  static void describe(engine::TypeBuilder<SandboxAdScreen>& t);

  // The close button: a video closed before its end earns nothing.
  void Close();
  // The ad's body: a sandbox ad has no advertiser to visit, but the click is counted.
  void Click();

  engine::Live<AdStage> stage;
};

}  // namespace kits
