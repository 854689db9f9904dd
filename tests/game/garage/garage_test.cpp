// The garage page of the shipped menu: browsing, buying, the chosen truck, the way on to the
// mode page, the coins video, and a saved choice that names no truck.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/garage/garage_controller.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_fixture.h"

namespace menu_test {
namespace {

using Strings = std::vector<std::string>;

// Drives the garage page through the same methods its buttons use, then checks the panels, the
// saved keys and the ad requests that result.
class Garage : public MenuTest {
 protected:
  // What a player has after the consent screen: truck 0 owned.
  void openGarage(int coins = 1000) {
    // The save is written before launchMenu() so that the menu starts up with the truck owned and
    // the coins in place.
    store().setString("UnlockCar1", "yes");
    store().setInt("coins", coins);
    launchMenu();
    menu().Play();
    // The garage opens only after a wait that follows Play(), and 3.05 s of frames carries the
    // test past it.
    runFor(3.05);
    ASSERT_TRUE(open(menu().Garagepanel));
    // Requests made on the way here are dropped, so a test compares only those its own steps
    // cause.
    clearAds();
  }
  game::GarageController& g() { return garage(); }
  // at() throws on an index outside the list, so a wrong truck number fails the test rather than
  // reading past the end.
  bool showing(int truck) { return g().Cars.at(static_cast<std::size_t>(truck))->activeSelf(); }
};

TEST_F(Garage, BrowsingStopsAtBothEndsAndLeavesALockedTruckUnchosen) {
  openGarage();
  EXPECT_EQ(g().CurrentTruck, 0);
  EXPECT_TRUE(showing(0));
  EXPECT_FALSE(showing(1));
  // Already at truck 0, so a step back must stay there and not wrap round to the last one.
  g().PreviousCar();
  EXPECT_EQ(g().CurrentTruck, 0);
  g().NextCar();
  EXPECT_EQ(g().CurrentTruck, 1);
  EXPECT_TRUE(showing(1));
  EXPECT_FALSE(showing(0));
  EXPECT_FALSE(g().startBtn->activeSelf());
  EXPECT_TRUE(g().buyBtn->activeSelf());
  EXPECT_TRUE(g().prizeLabel->activeSelf());
  EXPECT_TRUE(g().Lock->activeSelf());
  EXPECT_TRUE(g().Avg2->activeSelf());
  EXPECT_FALSE(g().Avg1->activeSelf());
  EXPECT_EQ(g().carPrices->text(), "4,000");
  // Looking at a locked truck doesn't choose it: the saved choice is still truck 0 while truck 1
  // is on show.
  EXPECT_EQ(store().getInt("CurrentCar"), 0);
  // Truck 1 is the last one, so a further step forward changes nothing.
  g().NextCar();
  EXPECT_EQ(g().CurrentTruck, 1);
  g().PreviousCar();
  EXPECT_EQ(g().CurrentTruck, 0);
  EXPECT_TRUE(g().startBtn->activeSelf());
  EXPECT_FALSE(g().buyBtn->activeSelf());
  EXPECT_FALSE(g().Lock->activeSelf());
  EXPECT_EQ(store().getInt("CurrentCar"), 0);
  EXPECT_TRUE(adRequests().empty());
}

// The price is 4,000 and so is the balance, which shows that the comparison includes equality:
// 4000 - 4000 leaves 0.
TEST_F(Garage, ExactlyThePriceBuysTheTruckAndChoosesIt) {
  openGarage(4000);
  g().NextCar();
  g().BuyCar();
  EXPECT_EQ(store().getInt("coins"), 0);
  // The unlock keys count from one and the truck indexes from zero, so truck 1 is saved as
  // "UnlockCar2" while "CurrentCar" holds 1.
  EXPECT_EQ(store().getString("UnlockCar2"), "yes");
  EXPECT_EQ(store().getInt("CurrentCar"), 1);
  EXPECT_TRUE(g().startBtn->activeSelf());
  EXPECT_FALSE(g().buyBtn->activeSelf());
  EXPECT_FALSE(g().Lock->activeSelf());
  EXPECT_TRUE(g().BuySound->isPlaying());
  // The coin label catches up with the store on the next frame, so one has to pass before it's
  // read.
  frames(1);
  EXPECT_EQ(menu().cointext->text(), "0");
  // Owned now: browsing away and back keeps it chosen on sight.
  g().PreviousCar();
  EXPECT_EQ(store().getInt("CurrentCar"), 0);
  g().NextCar();
  EXPECT_EQ(store().getInt("CurrentCar"), 1);
}

// With 3999 against a price of 4,000 the purchase is refused whole: coins, unlock key and choice
// all stay as they were.
TEST_F(Garage, OneCoinShortOpensTheNoticeAndItsCloseBringsTheTopBarBack) {
  openGarage(3999);
  g().NextCar();
  g().BuyCar();
  EXPECT_TRUE(g().EnoughCoinspanel->activeSelf());
  // The garage and the main menu must refer to the same notice object, so that either of them can
  // open or close it.
  EXPECT_EQ(g().EnoughCoinspanel.get(), menu().NotEnoughCoins.get());
  EXPECT_FALSE(menu().Topbarpanel->activeSelf());
  EXPECT_TRUE(g().buyBtn->activeSelf());
  EXPECT_FALSE(g().startBtn->activeSelf());
  EXPECT_EQ(store().getInt("coins"), 3999);
  // A key that was never written reads as an empty string.
  EXPECT_EQ(store().getString("UnlockCar2"), "");
  EXPECT_EQ(store().getInt("CurrentCar"), 0);
  // The whole list is compared, order included, so an extra, missing or swapped request fails.
  // Closing the notice then asks for the reverse of each of these three.
  EXPECT_EQ(adRequests(),
            (Strings{"ShowBannerRectangle", "ShowBannerTop", "HideAdaptiveBannerTop"}));
  clearAds();
  g().CloseEnoughCoinspanel();
  EXPECT_FALSE(g().EnoughCoinspanel->activeSelf());
  EXPECT_TRUE(menu().Topbarpanel->activeSelf());
  EXPECT_EQ(adRequests(), (Strings{"HideAdmobBannerRectangle", "HideAdmobBannerTop",
                                   "ShowAdmobAdaptiveBannerTop"}));
}

// Starts without openGarage(), since that would write "UnlockCar1" and make truck 0 owned already.
TEST_F(Garage, TheFirstTruckIsTakenFree) {
  launchMenu();
  EXPECT_EQ(store().getString("UnlockCar1"), "");
  EXPECT_TRUE(g().startBtn->activeSelf());
  EXPECT_FALSE(store().hasKey("CurrentCar"));
  g().BuyCar();
  EXPECT_EQ(store().getString("UnlockCar1"), "yes");
  // The default of -1 tells a saved choice of 0 apart from a key that is missing.
  EXPECT_EQ(store().getInt("CurrentCar", -1), 0);
  EXPECT_EQ(store().getInt("coins"), 1000);
}

TEST_F(Garage, StartgameChoosesTheTruckAndOpensTheModePageThreeSecondsLater) {
  openGarage(5000);
  g().NextCar();
  g().BuyCar();
  // Half speed is set first to show that Startgame() puts the time scale back to 1.
  world().setTimeScale(0.5f);
  g().Startgame();
  EXPECT_EQ(store().getInt("CurrentCar"), 1);
  EXPECT_EQ(world().timeScale(), 1);
  EXPECT_TRUE(g().Loadingpanel->activeSelf());
  EXPECT_FALSE(menu().Topbarpanel->activeSelf());
  EXPECT_TRUE(g().startfilling);
  EXPECT_EQ(g().truckImage->anchoredPosition(), (engine::Vec2{-916, 130}));
  // The bar gains 0.01 a frame, so five frames give 0.05.
  frames(5);
  EXPECT_NEAR(g().fillimage->fillAmount(), 0.05, 1e-4);
  // Together with the five frames already run, this passes the three-second wait.
  runFor(3);
  EXPECT_TRUE(open(menu().Modepanel));
  EXPECT_FALSE(open(menu().Garagepanel));
  EXPECT_TRUE(menu().Topbarpanel->activeSelf());
  EXPECT_FALSE(g().Loadingpanel->activeSelf());
  EXPECT_FALSE(g().startfilling);
  // The bar is emptied again, so the next loading panel starts from zero.
  EXPECT_EQ(g().fillimage->fillAmount(), 0);
  // One list covers both ends of the wait: the loading panel swaps the adaptive banner for the two
  // others, and leaving it swaps them back. Here the adaptive banner is hidden first, whereas the
  // coin notice hides it last.
  EXPECT_EQ(adRequests(), (Strings{"HideAdaptiveBannerTop", "ShowBannerRectangle", "ShowBannerTop",
                                   "HideAdmobBannerRectangle", "HideAdmobBannerTop",
                                   "ShowAdmobAdaptiveBannerTop"}));
}

// The same call is made twice, online and then offline. Offline it must open the notice instead of
// asking for a video, and activeInHierarchy() also requires the notice's parents to be active.
TEST_F(Garage, TheCoinsVideoNeedsTheNetwork) {
  openGarage();
  g().Get500coins();
  EXPECT_EQ(adRequests(), (Strings{"ShowRewardBasedVideo"}));
  clearAds();
  runtime.device().forceNetwork(false);
  g().Get500coins();
  EXPECT_TRUE(adRequests().empty());
  EXPECT_TRUE(menu().NoInternetonnection->activeInHierarchy());
}

TEST_F(Garage, HomeAndAdsAreBannerCalls) {
  openGarage();
  g().Home();
  g().Ads();
  EXPECT_EQ(adRequests(), (Strings{"HideAdmobBannerRectangle", "HideAdmobBannerTop",
                                   "ShowAdmobAdaptiveBannerTop", "ShowInterstitial"}));
}

struct SavedChoice {
  const char* name;
  bool asText;
  int value;
  int saved;  // what "CurrentCar" holds after the garage starts
};

// MenuTest is already a test fixture, so the parameter comes in through WithParamInterface rather
// than TestWithParam, which would add a second ::testing::Test base.
class DamagedTruckChoice : public MenuTest, public ::testing::WithParamInterface<SavedChoice> {};

TEST_P(DamagedTruckChoice, GivesAWorkingGarageOnTheFirstTruck) {
  const SavedChoice& c = GetParam();
  store().setString("UnlockCar1", "yes");
  if (c.asText)
    store().setString("CurrentCar", "big one");
  else
    store().setInt("CurrentCar", c.value);
  launchMenu();
  game::GarageController& g = garage();
  EXPECT_EQ(g.CurrentTruck, 0);
  EXPECT_TRUE(g.Cars[0]->activeSelf());
  EXPECT_FALSE(g.Cars[1]->activeSelf());
  EXPECT_TRUE(g.startBtn->activeSelf());
  // For the text row the stored value isn't checked at this point, only that the garage works.
  // Startgame() below must then replace it with a number.
  if (!c.asText) {
    // -99 matches none of the rows, so a missing key can't pass for a corrected one.
    EXPECT_EQ(store().getInt("CurrentCar", -99), c.saved);
  }
  g.NextCar();
  EXPECT_EQ(g.CurrentTruck, 1);
  g.PreviousCar();
  g.Startgame();
  EXPECT_EQ(store().getInt("CurrentCar", -99), 0);
}

// The valid indexes are 0 and 1, so -1 and 7 fall off either end, and both are rewritten to 0 when
// the garage starts.
INSTANTIATE_TEST_SUITE_P(Values, DamagedTruckChoice,
                         ::testing::Values(SavedChoice{"Negative", false, -1, 0},
                                           SavedChoice{"PastTheLast", false, 7, 0},
                                           SavedChoice{"Text", true, 0, 0}),
                         NamedCase{});

}  // namespace
}  // namespace menu_test
