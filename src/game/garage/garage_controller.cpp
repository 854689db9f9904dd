/*
 * Runs the garage page around one piece of shared state, CurrentTruck, the index of the truck on
 * show. Browsing changes it through showTruck, and CheckUnlockedCars then sets the buttons, lock
 * and stat panels from the saved unlock flags and saves the choice if the truck is owned. Buying
 * updates the same flags and the coin count. Startgame raises the loading panel and hands over to
 * a timed task that opens the mode page, while Update moves the bar. The main menu is optional
 * throughout: its panels are touched only if its instance exists.
 */
#include "game/garage/garage_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menu/main_menu.h"
#include "game/platform/platform_calls.h"
#include "game/prefs/prefs.h"
#include "game/refs/scene_refs.h"
#include "game/startup/ads_manager.h"
#include "game/startup/no_internet_notice.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(GarageController)

engine::Live<GarageController> GarageController::Instance;

void GarageController::describe(engine::TypeBuilder<GarageController>& t) {
  t.classField("Instance", &GarageController::Instance);
  t.field("Cars", &GarageController::Cars);
  t.field("buyBtn", &GarageController::buyBtn);
  t.field("startBtn", &GarageController::startBtn);
  t.field("EnoughCoinspanel", &GarageController::EnoughCoinspanel);
  t.field("carPrices", &GarageController::carPrices);
  t.field("prizeLabel", &GarageController::prizeLabel);
  t.field("BuySound", &GarageController::BuySound);
  t.field("CurrentTruck", &GarageController::CurrentTruck);
  t.field("Garagepanel", &GarageController::Garagepanel);
  t.field("Avg1", &GarageController::Avg1);
  t.field("Avg2", &GarageController::Avg2);
  t.field("Loadingpanel", &GarageController::Loadingpanel);
  t.field("Lock", &GarageController::Lock);
  t.field("fillimage", &GarageController::fillimage);
  t.field("startfilling", &GarageController::startfilling);
  t.field("truckImage", &GarageController::truckImage);
  t.op("NextCar", &GarageController::NextCar);
  t.op("PreviousCar", &GarageController::PreviousCar);
  t.op("BuyCar", &GarageController::BuyCar);
  t.op("CheckUnlockedCars", &GarageController::CheckUnlockedCars);
  t.op("Startgame", &GarageController::Startgame);
  t.op("Get500coins", &GarageController::Get500coins);
  t.op("Home", &GarageController::Home);
  t.op("Ads", &GarageController::Ads);
  t.op("CloseEnoughCoinspanel", &GarageController::CloseEnoughCoinspanel);
}

// Restores the saved choice before anything is shown, since CheckUnlockedCars works from
// CurrentTruck. Only the chosen truck is switched on here; the others are not switched off until
// showTruck runs.
void GarageController::Start() {
  if (auto* device = platform::device(world())) device->setSleepTimeout(kSleepTimeout);
  startfilling = false;
  // An instance that is already live keeps its place; a later one does not replace it.
  if (!Instance) Instance = this;
  engine::Store& store = prefs::store(world());
  CurrentTruck = prefs::getInt(store, keys::kCurrentCar);
  // A damaged store may name a truck the garage does not have; such a choice falls back to the
  // first truck, saved, so the level that follows places a truck that exists.
  if (CurrentTruck < 0 || static_cast<std::size_t>(CurrentTruck) >= Cars.size()) {
    world().log().errorf("the saved \"CurrentCar\" {} names no truck of the {}; truck 0 it is",
                         CurrentTruck, Cars.size());
    CurrentTruck = 0;
    prefs::setInt(store, keys::kCurrentCar, 0);
  }
  setShown(checkedEntry(world(), Cars, CurrentTruck, "GarageController Cars"), true);
  CheckUnlockedCars();
}

void GarageController::Update() {
  // The step is per frame, not per second: from empty, the bar needs 100 frames to reach 1,
  // however long they take.
  if (startfilling && fillimage) fillimage->setFillAmount(fillimage->fillAmount() + kBarStep);
}

void GarageController::showBuy(bool locked) {
  setShown(buyBtn, locked);
  setShown(prizeLabel, locked);
  setShown(startBtn, !locked);
}

// Brings the page in line with CurrentTruck and the store, and saves the truck as the choice if
// its unlock flag is yes. Looking at a locked truck therefore leaves the earlier saved choice
// alone. An index other than 0 or 1 changes nothing.
void GarageController::CheckUnlockedCars() {
  engine::Store& store = prefs::store(world());
  if (CurrentTruck == 0) {
    setShown(Avg1, true);
    setShown(Avg2, false);
    showBuy(false);
    setShown(Lock, false);
    // Truck 0 gets the start button whatever its flag says; the flag decides only whether browsing
    // to it saves it as the choice.
    if (prefs::isYes(store, keys::kUnlockCar1)) prefs::setInt(store, keys::kCurrentCar, 0);
  } else if (CurrentTruck == 1) {
    setShown(Avg1, false);
    setShown(Avg2, true);
    if (carPrices) carPrices->setText(kTruckPriceLabel);
    bool owned = prefs::isYes(store, keys::kUnlockCar2);
    showBuy(!owned);
    setShown(Lock, !owned);
    if (owned) prefs::setInt(store, keys::kCurrentCar, 1);
  }
}

// CurrentTruck must be set before CheckUnlockedCars, which reads it to choose the buttons and
// panels.
void GarageController::showTruck(int index) {
  CurrentTruck = index;
  for (std::size_t i = 0; i < Cars.size(); ++i)
    setShown(Cars[i], static_cast<int>(i) == index);
  CheckUnlockedCars();
}

void GarageController::NextCar() {
  // The size is made signed before the subtraction, so an empty list gives -1 and the step is
  // refused, where unsigned arithmetic would wrap to a huge number.
  if (CurrentTruck < static_cast<int>(Cars.size()) - 1) showTruck(CurrentTruck + 1);
}

void GarageController::PreviousCar() {
  if (CurrentTruck > 0) showTruck(CurrentTruck - 1);
}

// Acts on the truck on show. Truck 1 is checked against the price, while truck 0 is unlocked
// without a charge.
void GarageController::BuyCar() {
  engine::Store& store = prefs::store(world());
  // Exactly the price is enough: 3999 coins open the not-enough panel, 4000 go on to the purchase.
  if (CurrentTruck == 1 && prefs::getInt(store, keys::kCoins) < kTruckPrice) {
    setShown(EnoughCoinspanel, true);
    AdsManager& ads = AdsManager::Instance(world());
    ads.ShowBannerRectangle();
    ads.ShowBannerTop();
    ads.HideAdaptiveBannerTop();
    if (MainMenu::Instance) setShown(MainMenu::Instance->Topbarpanel, false);
    showBuy(true);
  } else if (CurrentTruck == 1) {
    prefs::setString(store, keys::kUnlockCar2, kYes);
    if (BuySound) BuySound->play();
    setShown(Lock, false);
    showBuy(false);
    prefs::setInt(store, keys::kCurrentCar, 1);
    // The price is taken by adding its negative, so 4500 coins become 500. The branch above has
    // already ruled out a balance below the price.
    prefs::addInt(store, keys::kCoins, -kTruckPrice);
  } else if (CurrentTruck == 0) {
    prefs::setString(store, keys::kUnlockCar1, kYes);
    showBuy(false);
    setShown(Lock, false);
    prefs::setInt(store, keys::kCurrentCar, 0);
  }
}

void GarageController::CloseEnoughCoinspanel() {
  setShown(EnoughCoinspanel, false);
  if (MainMenu::Instance) setShown(MainMenu::Instance->Topbarpanel, true);
  AdsManager& ads = AdsManager::Instance(world());
  ads.HideAdmobBannerRectangle();
  ads.HideAdmobBannerTop();
  ads.ShowAdmobAdaptiveBannerTop();
}

// Saves the truck on show as the choice and starts the loading wait. The bar fills because
// startfilling is set here and Update reads it.
void GarageController::Startgame() {
  if (truckImage) truckImage->setAnchoredPosition(kTruckStart);
  prefs::setInt(world(), keys::kCurrentCar, CurrentTruck);
  world().setTimeScale(1);
  if (MainMenu::Instance) setShown(MainMenu::Instance->Topbarpanel, false);
  setShown(Loadingpanel, true);
  startfilling = true;
  CheckUnlockedCars();
  AdsManager& ads = AdsManager::Instance(world());
  ads.HideAdaptiveBannerTop();
  ads.ShowBannerRectangle();
  ads.ShowBannerTop();
  startTask(Start_Loading_Modepanel());
}

// Swaps the garage for the mode page while the loading panel still covers both, and takes that
// panel away near the end.
engine::Task GarageController::Start_Loading_Modepanel() {
  co_await engine::Seconds(kLoadingWait);
  // Fetched after the wait, so the pointer is not held across the three seconds in which the menu
  // could go away.
  MainMenu* menu = MainMenu::Instance.get();
  if (menu) setShown(menu->Modepanel, true);
  setShown(Garagepanel, false);
  if (menu) setShown(menu->Topbarpanel, true);
  AdsManager& ads = AdsManager::Instance(world());
  ads.HideAdmobBannerRectangle();
  ads.HideAdmobBannerTop();
  ads.ShowAdmobAdaptiveBannerTop();
  startfilling = false;
  setShown(Loadingpanel, false);
  // Emptied after startfilling is cleared, so Update adds nothing more and the next start fills
  // from zero.
  if (fillimage) fillimage->setFillAmount(0);
}

// The reward is asked for only when the network is reachable; otherwise the player gets the
// notice. No coins are added here.
void GarageController::Get500coins() {
  if (platform::networkReachable(world()))
    AdsManager::Instance(world()).ShowRewardBasedVideo(AdsManager::kRewardCoins);
  else
    NoInternetNotice::show(world());
}

// Changes the banners only; no panel is shown or hidden here.
void GarageController::Home() {
  AdsManager& ads = AdsManager::Instance(world());
  ads.HideAdmobBannerRectangle();
  ads.HideAdmobBannerTop();
  ads.ShowAdmobAdaptiveBannerTop();
}

void GarageController::Ads() {
  AdsManager::Instance(world()).ShowInterstitial();
}

}  // namespace game
