#include "game/startup/splash_screen.h"

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/motion/ui_motion.h"
#include "game/platform/platform_calls.h"
#include "game/refs/scene_refs.h"
#include "game/scenes/build_index.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(SplashScreen)

engine::Live<SplashScreen> SplashScreen::Instance;

void SplashScreen::describe(engine::TypeBuilder<SplashScreen>& t) {
  t.field("fillimage", &SplashScreen::fillimage);
  t.field("loadingPanel", &SplashScreen::loadingPanel);
  t.field("privacyPolicy", &SplashScreen::privacyPolicy);
  t.field("NoInternetonnection", &SplashScreen::NoInternetonnection);
  t.field("truckImage", &SplashScreen::truckImage);
  t.classField("Instance", &SplashScreen::Instance);
  t.op("MoveTruck", &SplashScreen::MoveTruck);
}

// Consent is taken as given until the consent screen is built: every launch goes straight to the
// loading panel and on to the main menu.
void SplashScreen::Start() {
  if (!Instance) Instance = this;
  if (auto* d = platform::device(world())) d->setSleepTimeout(kSleepTimeout);
  if (truckImage) truckImage->setAnchoredPosition(kTruckStart);
  MoveTruck();
  if (fillimage) fillimage->setFillAmount(kBarStart);
  setShown(loadingPanel, true);
  setShown(privacyPolicy, false);
  startTask(StartLoading2());
}

void SplashScreen::Update() {
  if (fillimage)
    fillimage->setFillAmount(fillimage->fillAmount() +
                             kBarGrowth * static_cast<float>(world().deltaTime()));
  setShown(loadingPanel, true);
  setShown(privacyPolicy, false);
  MoveTruck();
}

void SplashScreen::MoveTruck() {
  if (!truckImage) return;
  float step = kTruckSpeed * static_cast<float>(world().deltaTime());
  truckImage->setAnchoredPosition(stepToward(truckImage->anchoredPosition(), kTruckEnd, step));
}

engine::Task SplashScreen::StartLoading2() {
  co_await engine::Seconds(kWait);
  world().loadScene(scenes::kMenu);
}

}  // namespace game
