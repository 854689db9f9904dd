/*
 * Drives the main menu: it sets up saved values at start, refreshes the coins and animations each
 * frame, and moves between panels by showing and hiding them. Play covers the menu with a loading
 * panel and starts a task that opens the garage after a fixed wait. Backbtn walks the same path in
 * reverse, using the order of BackbtnPanels. The loading bar and the truck image are controlled by
 * flags that Update reads, so the methods that start them only set the flag. Coins, volumes and
 * level progress come from the saved prefs.
 */
#include "game/menu/main_menu.h"

#include <string>

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/motion/ui_motion.h"
#include "game/platform/platform_calls.h"
#include "game/prefs/prefs.h"
#include "game/refs/scene_refs.h"
#include "game/startup/ads_manager.h"
#include "game/startup/no_internet_notice.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(MainMenu)

engine::Live<MainMenu> MainMenu::Instance;

void MainMenu::describe(engine::TypeBuilder<MainMenu>& t) {
  t.classField("Instance", &MainMenu::Instance);
  t.field("MainMenuPanel", &MainMenu::MainMenuPanel);
  t.field("Modepanel", &MainMenu::Modepanel);
  t.field("Mode1SimulationLevelPanel", &MainMenu::Mode1SimulationLevelPanel);
  t.field("Mode2StuntLevelPanel", &MainMenu::Mode2StuntLevelPanel);
  t.field("Cancelpanel", &MainMenu::Cancelpanel);
  t.field("Settingpanel", &MainMenu::Settingpanel);
  t.field("Topbarpanel", &MainMenu::Topbarpanel);
  t.field("NoInternetonnection", &MainMenu::NoInternetonnection);
  t.field("Rateuspanel", &MainMenu::Rateuspanel);
  t.field("PrivacyPolicyPanel", &MainMenu::PrivacyPolicyPanel);
  t.field("MoreGamespanel", &MainMenu::MoreGamespanel);
  t.field("Garagepanel", &MainMenu::Garagepanel);
  t.field("LevelSelectionPanel", &MainMenu::LevelSelectionPanel);
  t.field("Loadingpanel", &MainMenu::Loadingpanel);
  t.field("NotEnoughCoins", &MainMenu::NotEnoughCoins);
  t.field("Rewardpanel", &MainMenu::Rewardpanel);
  t.field("cointext", &MainMenu::cointext);
  t.field("cointext1", &MainMenu::cointext1);
  t.field("fillimage", &MainMenu::fillimage);
  t.field("startfilling", &MainMenu::startfilling);
  t.field("LockLevelBtn", &MainMenu::LockLevelBtn);
  t.field("CurrentLevelBtn", &MainMenu::CurrentLevelBtn);
  t.field("LastLevelBtn", &MainMenu::LastLevelBtn);
  t.field("LockLevelBtnmode2", &MainMenu::LockLevelBtnmode2);
  t.field("CurrentLevelBtnmode2", &MainMenu::CurrentLevelBtnmode2);
  t.field("LastLevelBtnmode2", &MainMenu::LastLevelBtnmode2);
  t.field("BackbtnPanels", &MainMenu::BackbtnPanels);
  t.field("musicSlider", &MainMenu::musicSlider);
  t.field("soundSlider", &MainMenu::soundSlider);
  t.field("truckImage", &MainMenu::truckImage);
  t.field("isMoving", &MainMenu::isMoving);
  t.field("truckSpeed", &MainMenu::truckSpeed);
  t.field("MainMenuText", &MainMenu::MainMenuText);
  t.field("GarageText", &MainMenu::GarageText);
  t.field("ModeText", &MainMenu::ModeText);
  t.field("LevelsText", &MainMenu::LevelsText);
  t.field("LevelsText2", &MainMenu::LevelsText2);
  t.field("scrollbar", &MainMenu::scrollbar);
  t.field("scrollbar2", &MainMenu::scrollbar2);

  t.op("Updatecoins", &MainMenu::Updatecoins);
  t.op("Play", &MainMenu::Play);
  t.op("Backbtn", &MainMenu::Backbtn);
  t.op("Leave", &MainMenu::Leave);
  t.op("Yes", &MainMenu::Yes);
  t.op("No", &MainMenu::No);
  t.op("Mainmenu", &MainMenu::Mainmenu);
  t.op("NoIntBack", &MainMenu::NoIntBack);
  t.op("DailyReward", &MainMenu::DailyReward);
  t.op("StartMovingTruck", &MainMenu::StartMovingTruck);
  t.op("StopMovingTruck", &MainMenu::StopMovingTruck);
  t.op("MoveTruck", &MainMenu::MoveTruck);

  t.op("Mode1Simulationlevel", &MainMenu::Mode1Simulationlevel);
  t.op("Mode2Stuntlevel", &MainMenu::Mode2Stuntlevel);
  t.op("CottonMode2level", &MainMenu::CottonMode2level);
  t.op("Loadlevel", &MainMenu::Loadlevel);
  t.op("Loadlevelmode2", &MainMenu::Loadlevelmode2);
  t.op("Ads", &MainMenu::Ads);

  t.op("Setting", &MainMenu::Setting);
  t.op("SettingSave", &MainMenu::SettingSave);
  t.op("SetMusicVolume", &MainMenu::SetMusicVolume);
  t.op("SetSoundVolume", &MainMenu::SetSoundVolume);
  t.op("SteeringControl", &MainMenu::SteeringControl);
  t.op("TiltControl", &MainMenu::TiltControl);
  t.op("UIBtnsControl", &MainMenu::UIBtnsControl);

  t.op("RateUsBTN", &MainMenu::RateUsBTN);
  t.op("RateusNO", &MainMenu::RateusNO);
  t.op("Rateus", &MainMenu::Rateus);
  t.op("PrivacyBtn", &MainMenu::PrivacyBtn);
  t.op("NoPrivacyBtn", &MainMenu::NoPrivacyBtn);
  t.op("privacypolicy", &MainMenu::privacypolicy);
  t.op("MoreGamesBtn", &MainMenu::MoreGamesBtn);
  t.op("MoreGamesNo", &MainMenu::MoreGamesNo);
  t.op("Moregames", &MainMenu::Moregames);
  t.op("Addcoins", &MainMenu::Addcoins);
  t.op("BackAddcoins", &MainMenu::BackAddcoins);
}

void MainMenu::Start() {
  AdsManager::Instance(world()).ShowAdmobAdaptiveBannerTop();
  // The device may be absent, in which case the screen's sleep setting is left alone.
  if (auto* device = platform::device(world()))
    device->setSleepTimeout(engine::Device::kNeverSleep);
  if (!Instance) Instance = this;
  // A level can end with game time stopped, as TruckPlay::Levelcomplete does, so the menu sets it
  // running again.
  world().setTimeScale(1);
  // The field is registered and may arrive set, so it is cleared to keep the bar still until a
  // loading panel opens.
  startfilling = false;
  engine::Store& store = prefs::store(world());
  // Tests for the key, not for a balance of zero, so a player who has spent everything is not paid
  // the starting coins again. TruckPlay writes 0 for the same missing key, so the grant depends on
  // the menu running first.
  if (!prefs::has(store, keys::kCoins.name)) prefs::setInt(store, keys::kCoins, kNewPlayerCoins);
  Updatecoins();
  // Moving a slider runs its handler, which sets the source's volume and saves the value back.
  if (musicSlider) musicSlider->setValue(prefs::getFloat(store, keys::kMusicVolume));
  // Reads the saved sound volume before the slider moves, as its handler writes that same value
  // back.
  if (soundSlider) soundSlider->setValue(prefs::getFloat(store, keys::kSoundVolume));
  if (truckImage) truckImage->setAnchoredPosition(kTruckStart);
  // Each mode has its own saved progress, buttons and scroll view, and the two calls must not mix
  // them.
  markLevels(prefs::getInt(store, keys::kUnlockLevelMode1),
             {LockLevelBtn, CurrentLevelBtn, LastLevelBtn, scrollbar.get()});
  markLevels(prefs::getInt(store, keys::kUnlockLevelMode2),
             {LockLevelBtnmode2, CurrentLevelBtnmode2, LastLevelBtnmode2, scrollbar2.get()});
  useKeptNotice();
}

// One notice serves the whole game: the splash's, kept across scenes. The menu scene carries a
// copy for a start straight into the menu; when the splash came first, that copy stands down
// and the menu shows the kept one instead.
void MainMenu::useKeptNotice() {
  // Both the instance and its notice have to be live; otherwise the scene's own panel stays in the
  // field.
  if (NoInternetNotice::Instance && NoInternetNotice::Instance->notice)
    NoInternetonnection = NoInternetNotice::Instance->notice;
}

void MainMenu::Update() {
  // The balance is read again each frame, so a purchase or reward shows up without its code having
  // to refresh the texts.
  Updatecoins();
  if (startfilling && fillimage) fillimage->setFillAmount(fillimage->fillAmount() + kBarStep);
  if (isMoving) MoveTruck();
}

void MainMenu::Updatecoins() {
  std::string balance = std::to_string(prefs::getInt(world(), keys::kCoins));
  if (cointext) cointext->setText(balance);
  if (cointext1) cointext1->setText(balance);
}

// A step per frame, whatever the frame time: at the default speed the image arrives at once.
void MainMenu::MoveTruck() {
  if (truckImage)
    truckImage->setAnchoredPosition(
        stepToward(truckImage->anchoredPosition(), kTruckEnd, truckSpeed * 4));
}

// Only sets the flag; Update takes the steps, and they go on until StopMovingTruck clears it.
void MainMenu::StartMovingTruck() {
  isMoving = true;
}

void MainMenu::StopMovingTruck() {
  isMoving = false;
}

// Starts the bar but does not end it. Whoever opens this panel must later clear startfilling, hide
// the panel, bring back the top bar and empty the bar, as Start_Loading_Modepanel does.
void MainMenu::showLoading() {
  setShown(Loadingpanel, true);
  startfilling = true;
  setShown(Topbarpanel, false);
}

void MainMenu::setBar(float amount) {
  if (fillimage) fillimage->setFillAmount(amount);
}

// Swaps the menu for the loading panel and its banners at once, then leaves the rest to the task.
// The truck image goes back to its start, so its run can be shown again on a later Play.
void MainMenu::Play() {
  setShown(MainMenuPanel, false);
  showLoading();
  AdsManager& ads = AdsManager::Instance(world());
  ads.ShowBannerRectangle();
  ads.ShowBannerTop();
  ads.HideAdaptiveBannerTop();
  if (truckImage) truckImage->setAnchoredPosition(kTruckStart);
  startTask(Start_Loading_Modepanel());
}

// Undoes what Play and showLoading set up, once the wait is over. The garage is shown while the
// loading panel still covers the screen, and the banners change back from the loading pair to the
// adaptive one.
engine::Task MainMenu::Start_Loading_Modepanel() {
  co_await engine::Seconds(kLoadingWait);
  setShown(Garagepanel, true);
  AdsManager& ads = AdsManager::Instance(world());
  ads.ShowAdmobAdaptiveBannerTop();
  // Play has hidden this already; hiding it again closes it even if something reopened it during
  // the wait.
  setShown(MainMenuPanel, false);
  startfilling = false;
  setShown(Loadingpanel, false);
  turnGarageTrucks();
  ads.HideAdmobBannerRectangle();
  ads.HideAdmobBannerTop();
  setShown(Topbarpanel, true);
  // Emptied after startfilling is cleared, so Update adds nothing more and the next loading panel
  // starts from zero.
  setBar(0);
}

// Both showroom trucks face the player the same way when the garage opens, keeping whatever tilt
// truck 0 has (none for an upright truck).
void MainMenu::turnGarageTrucks() {
  // The trucks are fetched by component and field name, so the menu needs no garage header; a
  // rename over there has to be repeated here.
  std::vector<engine::GameObject*> cars = publishedList(world(), "GarageController", "Cars");
  // An empty list returns silently, while a single truck or an empty slot among the first two is
  // logged. Either way no truck is turned.
  if (cars.size() < 2 || !cars[0] || !cars[1]) {
    if (!cars.empty()) world().log().error("the garage has fewer than two trucks to turn");
    return;
  }
  engine::Quat q = cars[0]->transform().rotation();
  engine::Vec3 angles{q.x, kGarageYaw, q.z};
  cars[0]->transform().setEulerAngles(angles);
  cars[1]->transform().setEulerAngles(angles);
}

// Goes back one step from the first open panel in list order. The indices are fixed by this code:
// 0 is the main menu, 1 the garage, 2 the mode choice, 3 and 4 the level lists of the two modes.
// Reordering BackbtnPanels in the scene therefore breaks the path. With none of them open, the
// press does nothing.
void MainMenu::Backbtn() {
  // A short list or an empty slot counts as closed, and so does a panel whose parent is hidden.
  auto open = [&](std::size_t i) {
    return i < BackbtnPanels.size() && BackbtnPanels[i] && BackbtnPanels[i]->activeInHierarchy();
  };
  auto entry = [&](std::size_t i) {
    return i < BackbtnPanels.size() ? BackbtnPanels[i].get() : nullptr;
  };
  // At the main menu there is nothing to go back to, so the quit question opens instead, with the
  // main panel left showing behind it.
  if (open(0)) {
    setShown(Cancelpanel, true);
    setShown(Topbarpanel, false);
    AdsManager& ads = AdsManager::Instance(world());
    ads.HideAdaptiveBannerTop();
    ads.ShowBannerRectangle();
    ads.ShowBannerTop();
  } else if (open(1)) {
    // The panel being returned to is shown before the current one is hidden, and the title text
    // changes along with it.
    setShown(entry(0), true);
    setShown(MainMenuText, true);
    setShown(GarageText, false);
    setShown(entry(1), false);
  } else if (open(2)) {
    setShown(entry(1), true);
    setShown(entry(2), false);
    setShown(Garagepanel, true);
    setShown(GarageText, true);
    setShown(ModeText, false);
  } else if (open(3) || open(4)) {
    // Index 3 wins if both lists are open: with 3 and 4 active, mode2 is false and panel 3 closes;
    // with only 4 active, it is true and panel 4 closes.
    bool mode2 = !open(3);
    setShown(entry(2), true);
    setShown(entry(mode2 ? 4 : 3), false);
    setShown(Modepanel, true);
    setShown(ModeText, true);
    setShown(LevelsText, false);
    setShown(LevelsText2, false);
    if (mode2) setShown(GarageText, false);
  }
}

// Unlike the back button at the main menu, this hides the main panel and leaves the top bar and
// banners as they are.
void MainMenu::Leave() {
  setShown(MainMenuPanel, false);
  setShown(Cancelpanel, true);
}

void MainMenu::Yes() {
  // Without a device the press has no effect and the question stays open.
  if (auto* device = platform::device(world())) device->requestQuit();
}

// Serves both ways into the quit question: Leave hid the main panel and Backbtn hid the top bar,
// so both are shown again whichever was used.
void MainMenu::No() {
  setShown(Cancelpanel, false);
  setShown(MainMenuPanel, true);
  setShown(Topbarpanel, true);
  closePanelBanners(true);
}

void MainMenu::Mainmenu() {
  setShown(NotEnoughCoins, false);
  setShown(MainMenuPanel, true);
}

void MainMenu::NoIntBack() {
  // After useKeptNotice this field may point to the notice shared across scenes, so it is only
  // hidden, which leaves it ready to be shown again.
  setShown(NoInternetonnection, false);
}

// The top bar stays hidden until another method shows it; nothing here brings it back.
void MainMenu::DailyReward() {
  setShown(Rewardpanel, true);
  setShown(Topbarpanel, false);
}

}  // namespace game
