/*
 * Forwards the ad screen's two buttons, bound by name, to the stage that runs the ad; without a
 * stage, a press does nothing.
 */
#include "kits/ads/sandbox_ad_screen.h"

#include "kits/ads/ad_stage.h"

namespace kits {

RIGWAY_REGISTER_COMPONENT(SandboxAdScreen)

void SandboxAdScreen::describe(engine::TypeBuilder<SandboxAdScreen>& t) {
  t.op("Close", &SandboxAdScreen::Close);
  t.op("Click", &SandboxAdScreen::Click);
}

void SandboxAdScreen::Close() {
  if (AdStage* s = stage.get()) s->close();
}

void SandboxAdScreen::Click() {
  if (AdStage* s = stage.get()) s->click();
}

}  // namespace kits
