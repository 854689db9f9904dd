/*
 * Takes the player from launch to the main menu, along a path chosen by the consent key in the
 * prefs store. Start reads that key: with consent it goes straight to the loading panel and
 * StartLoading2, without it the consent panel shows and AcceptPrivacyPolicy is scheduled. A
 * button, that timer or the return from the policy page can each run the consent step, which
 * writes the key and starts StartLoading. Update reads the same key every frame, so the bar begins
 * to fill without a separate flag.
 */
#include "game/startup/splash_screen.h"

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/motion/ui_motion.h"
#include "game/platform/platform_calls.h"
#include "game/prefs/prefs.h"
#include "game/refs/scene_refs.h"
#include "game/scenes/build_index.h"
#include "game/settings/outside_pages.h"
#include "game/startup/ads_manager.h"
#include "game/startup/no_internet_notice.h"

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
  t.op("AcceptPrivacyPolicy", &SplashScreen::AcceptPrivacyPolicy);
  t.op("ReadPrivacyPolicy", &SplashScreen::ReadPrivacyPolicy);
  t.op("AppOpen", &SplashScreen::AppOpen);
}

bool SplashScreen::consentGiven() const {
  return prefs::isYes(prefs::store(world()), keys::kPrivacyAccepted);
}

void SplashScreen::showLoadingPanel() {
  setShown(loadingPanel, true);
  setShown(privacyPolicy, false);
}

void SplashScreen::Start() {
  // The first live splash keeps the slot; a later one takes it only once the handle reads empty.
  if (!Instance) Instance = this;
  if (auto* d = platform::device(world())) d->setSleepTimeout(kSleepTimeout);
  if (truckImage) truckImage->setAnchoredPosition(kTruckStart);
  engine::Store& store = prefs::store(world());
  // Both keys are written only while kFirstCutscene is not yes, so a later launch does not set
  // kCutScene back to 1.
  if (!prefs::isYes(store, keys::kFirstCutscene)) {
    prefs::setInt(store, keys::kCutScene, 1);
    prefs::setString(store, keys::kFirstCutscene, kYes);
  }
  if (consentGiven()) {
    MoveTruck();
    if (fillimage) fillimage->setFillAmount(kBarStart);
    showLoadingPanel();
    startTask(StartLoading2());
    // Leaving here keeps a player who has already consented from getting the automatic consent,
    // which would reset the volumes to 0.5.
    return;
  }
  setShown(privacyPolicy, true);
  setShown(loadingPanel, false);
  // The method is named by a string, so renaming it means changing this text too.
  Invoke("AcceptPrivacyPolicy", kAutoConsent);
  prefs::setInt(store, keys::kAfter2, 0);
}

void SplashScreen::Update() {
  if (consentGiven()) {
    // Growing by 0.5 a second from 0.116, the bar reaches 1 after about 1.8 s, long before the 10
    // s wait ends.
    if (fillimage)
      fillimage->setFillAmount(fillimage->fillAmount() +
                               kBarGrowth * static_cast<float>(world().deltaTime()));
    showLoadingPanel();
  }
  // The truck rides under the consent panel too; the consent step puts it back at the start.
  MoveTruck();
}

void SplashScreen::MoveTruck() {
  if (!truckImage) return;
  // Scaling by the frame time keeps the speed independent of the frame rate: the 735 units from
  // -811 to -76 take about 1.84 s at 400 a second.
  float step = kTruckSpeed * static_cast<float>(world().deltaTime());
  truckImage->setAnchoredPosition(stepToward(truckImage->anchoredPosition(), kTruckEnd, step));
}

// Runs once more if the player accepted by hand before the automatic consent: the keys are
// written again and a second loading task starts, which the scene change ends.
void SplashScreen::AcceptPrivacyPolicy() {
  engine::Store& store = prefs::store(world());
  prefs::setFloat(store, keys::kMusicVolume, kStartVolume);
  prefs::setFloat(store, keys::kSoundVolume, kStartVolume);
  // This is the key consentGiven reads, so from here on Update fills the bar and later launches
  // skip the consent panel.
  prefs::setString(store, keys::kPrivacyAccepted, kYes);
  prefs::setString(store, keys::kUnlockCar1, kYes);
  showLoadingPanel();
  if (truckImage) truckImage->setAnchoredPosition(kTruckStart);
  if (fillimage) fillimage->setFillAmount(kBarStart);
  startTask(StartLoading());
}

void SplashScreen::ReadPrivacyPolicy() {
  if (!platform::networkReachable(world())) {
    // The consent panel stays, and so does the automatic consent.
    if (NoInternetonnection)
      setShown(NoInternetonnection, true);
    else
      NoInternetNotice::show(world());
    return;
  }
  startTask(OpenURLAndWait());
}

void SplashScreen::AppOpen() {
  AdsManager::Instance(world()).ShowAppOpen();
}

engine::Task SplashScreen::OpenURLAndWait() {
  if (auto* d = platform::device(world())) d->openUrl(outsidePages(world()).privacyPolicy);
  engine::Input* input = world().service<engine::Input>();
  // The task resumes only while Escape is down. Without an input service the condition stays
  // false, and consent is left to the button or the timer.
  co_await engine::Until([input] { return input && input->key(engine::Key::Escape); });
  AcceptPrivacyPolicy();
}

engine::Task SplashScreen::StartLoading() {
  co_await engine::Seconds(kWait);
  world().loadScene(scenes::kMenu);
}

engine::Task SplashScreen::StartLoading2() {
  // The 8 s delay has to stay below the 10 s wait, or the call would fall after the scene change.
  Invoke("AppOpen", kAppOpenAfter);
  co_await engine::Seconds(kWait);
  world().loadScene(scenes::kMenu);
}

}  // namespace game
