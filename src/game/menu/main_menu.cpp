#include "game/menu/main_menu.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/motion/ui_motion.h"
#include "game/platform/platform_calls.h"
#include "game/prefs/prefs.h"
#include "game/refs/scene_refs.h"
#include "game/scenes/build_index.h"
#include "game/startup/ads_manager.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(MainMenu)

engine::Live<MainMenu> MainMenu::Instance;

void MainMenu::describe(engine::TypeBuilder<MainMenu>& t) {
  t.classField("Instance", &MainMenu::Instance);
  t.field("MainMenuPanel", &MainMenu::MainMenuPanel);
  t.field("Modepanel", &MainMenu::Modepanel);
  t.field("Mode1SimulationLevelPanel", &MainMenu::Mode1SimulationLevelPanel);
  t.field("Mode2StuntLevelPanel", &MainMenu::Mode2StuntLevelPanel);
  t.field("LevelSelectionPanel", &MainMenu::LevelSelectionPanel);
  t.field("Topbarpanel", &MainMenu::Topbarpanel);
  t.field("Loadingpanel", &MainMenu::Loadingpanel);
  t.field("fillimage", &MainMenu::fillimage);
  t.field("startfilling", &MainMenu::startfilling);
  t.field("truckImage", &MainMenu::truckImage);
  t.field("isMoving", &MainMenu::isMoving);
  t.field("truckSpeed", &MainMenu::truckSpeed);
  t.op("Mode1Simulationlevel", &MainMenu::Mode1Simulationlevel);
  t.op("Mode2Stuntlevel", &MainMenu::Mode2Stuntlevel);
  t.op("Loadlevel", &MainMenu::Loadlevel);
  t.op("Loadlevelmode2", &MainMenu::Loadlevelmode2);
  t.op("Ads", &MainMenu::Ads);
  t.op("StartMovingTruck", &MainMenu::StartMovingTruck);
  t.op("StopMovingTruck", &MainMenu::StopMovingTruck);
}

void MainMenu::Start() {
  if (!Instance) Instance = this;
  startfilling = false;
}

void MainMenu::Update() {
  if (startfilling && fillimage) fillimage->setFillAmount(fillimage->fillAmount() + kBarStep);
  if (isMoving) MoveTruck();
}

// A step per frame, whatever the frame time: at the default speed the image arrives at once.
void MainMenu::MoveTruck() {
  if (truckImage)
    truckImage->setAnchoredPosition(
        stepToward(truckImage->anchoredPosition(), kTruckEnd, truckSpeed * 4));
}

void MainMenu::StartMovingTruck() {
  isMoving = true;
}
void MainMenu::StopMovingTruck() {
  isMoving = false;
}

void MainMenu::Mode1Simulationlevel() {
  chooseMode(kMode1);
  startTask(Start_Loading_Mode1Simulationlevel());
}

void MainMenu::Mode2Stuntlevel() {
  chooseMode(kMode2);
  startTask(Start_Loading_Mode2Stuntlevel());
}

void MainMenu::chooseMode(const char* mode) {
  prefs::setString(prefs::store(world()), keys::kGameMode, mode);
  setShown(Loadingpanel, true);
  startfilling = true;
  setShown(Topbarpanel, false);
  AdsManager& ads = AdsManager::Instance(world());
  ads.HideAdaptiveBannerTop();
  ads.ShowBannerRectangle();
  ads.ShowBannerTop();
  if (truckImage) truckImage->setAnchoredPosition(kTruckStart);
}

engine::Task MainMenu::Start_Loading_Mode1Simulationlevel() {
  co_await engine::Seconds(kLoadingWait);
  setShown(Mode1SimulationLevelPanel, true);
  setShown(Modepanel, false);
  finishPageChange();
}

engine::Task MainMenu::Start_Loading_Mode2Stuntlevel() {
  co_await engine::Seconds(kLoadingWait);
  setShown(Modepanel, false);
  setShown(Mode2StuntLevelPanel, true);
  finishPageChange();
}

void MainMenu::finishPageChange() {
  setShown(Loadingpanel, false);
  AdsManager& ads = AdsManager::Instance(world());
  ads.HideAdmobBannerRectangle();
  ads.HideAdmobBannerTop();
  ads.ShowAdmobAdaptiveBannerTop();
  setShown(Topbarpanel, true);
  startfilling = false;
  setBar(0);
}

void MainMenu::Loadlevel(int i) {
  loadLevel(keys::kSelectedLevelMode1, i, 0);
  startTask(Start_Loading_Process());
}

void MainMenu::Loadlevelmode2(int i) {
  loadLevel(keys::kSelectedLevelMode2, i, 3);
  startTask(Start_Loading_Process2());
}

void MainMenu::loadLevel(const IntKey& key, int level, int behaviourIndex) {
  platform::useSteeringWheel(world());
  setShown(MainMenuPanel, false);
  setShown(LevelSelectionPanel, false);
  platform::setMasterVolume(world(), 1);
  platform::setMaxCrashSound(world(), 4);
  prefs::setInt(world(), key, level);
  prefs::setInt(world(), keys::kTimeCounter, 0);
  startfilling = true;
  setShown(Topbarpanel, false);
  setShown(Loadingpanel, true);
  Invoke("Ads", 1);
  AdsManager& ads = AdsManager::Instance(world());
  ads.HideAdaptiveBannerTop();
  ads.ShowBannerRectangle();
  ads.ShowBannerTop();
  if (truckImage) truckImage->setAnchoredPosition(kTruckStart);
  platform::setBehaviourIndex(world(), behaviourIndex);
}

engine::Task MainMenu::Start_Loading_Process() {
  co_await engine::Seconds(kLoadingWait);
  loadLevelScene(scenes::kMode1);
}

engine::Task MainMenu::Start_Loading_Process2() {
  co_await engine::Seconds(kLoadingWait);
  loadLevelScene(scenes::kMode2);
}

void MainMenu::loadLevelScene(int scene) {
  setShown(Loadingpanel, true);
  AdsManager& ads = AdsManager::Instance(world());
  ads.HideAdmobBannerRectangle();
  ads.HideAdmobBannerTop();
  setBar(1);
  world().loadScene(scene);
}

void MainMenu::Ads() {
  AdsManager::Instance(world()).ShowInterstitial();
}

void MainMenu::setBar(float amount) {
  if (fillimage) fillimage->setFillAmount(amount);
}

}  // namespace game
