// The banner holders on the panels of the scenes: they ask for their banner as their panel
// shows, hide it as it goes, and without a network hide banners and switch themselves off.
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/startup/ads_bg.h"
#include "game/startup/ads_manager.h"
#include "game/startup/services_fixture.h"
#include "game/startup/show_rect_banner.h"
#include "game/startup/show_small_banner.h"
#include "game/startup/small_banner_right.h"

namespace game_test {
namespace {

class BannerHolders : public ServicesTest {
 protected:
  // A holder on a panel of the loaded scene, hidden until `show`.
  template <class Holder>
  engine::GameObject& holder(const std::string& name) {
    // The panel is switched off before the holder is added, so the holder's first enabling comes
    // from the test's own setActive(true). The panel belongs to the scene loaded at the time, so a
    // test that launches again makes a new one.
    engine::GameObject& panel = world->createObject(name);
    panel.setActive(false);
    panel.addComponent<Holder>();
    return panel;
  }
  // The switches have to be handed over before the menu opens, as the holders read them when their
  // panel shows. The requests made on the way are cleared, so that requests() starts with what the
  // holder itself asks for.
  void readyInMenu(std::map<std::string, std::string> values = allSwitchesOn()) {
    bringUpAds(std::move(values));
    launch(kMenuScene);
    frames(1);
    facade().clearRequests();
  }
  // Reads the view without a null check, so call it after readyInMenu.
  bool topShown() { return facade().bannerView->visible(); }
};

TEST_F(BannerHolders, ASmallBannerHolderShowsTheTopBannerWithItsPanelAndHidesAllAfter) {
  readyInMenu();
  auto& panel = holder<game::ShowSmallBanner>("Countdown");
  panel.setActive(true);
  EXPECT_TRUE(topShown());
  panel.setActive(false);
  EXPECT_FALSE(topShown());
  // The whole list is compared, order included: one show, then the hide-all followed by the four
  // separate hides it is made of.
  EXPECT_EQ(facade().requests(),
            (std::vector<std::string>{"ShowBannerTop", "HideAllBannerAds", "HideRemoteBannerTop",
                                      "HideAdmobBannerTop", "HideAdmobBannerRectangle",
                                      "HideAdaptiveBannerTop"}));
}

TEST_F(BannerHolders, OfflineAHolderHidesTheBannersAndSwitchesItselfOff) {
  readyInMenu();
  // The rectangle is not this holder's own banner. Seeing it go shows that the offline path hides
  // every banner and not just the top one.
  facade().ShowBannerRectangle();
  device->forceNetwork(false);
  auto& panel = holder<game::ShowSmallBanner>("Countdown");
  panel.setActive(true);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(facade().rectBannerView->visible());
  EXPECT_TRUE(log.contains("No Internet"));
}

TEST_F(BannerHolders, ARectangleHolderWithItsSwitchOffSaysNoInternetEvenOnline) {
  auto values = allSwitchesOn();
  // Changed before readyInMenu, since the façade gets its copy of the switches during the
  // start-up. The device stays online here, so the message covers a switch that is off as well as
  // a lost network.
  values["RemoteRecBanner"] = "No";
  readyInMenu(values);
  facade().ShowBannerTop();
  auto& panel = holder<game::ShowRectBanner>("Instructions");
  panel.setActive(true);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(topShown()) << "every banner is hidden";
  EXPECT_TRUE(log.contains("No Internet"));
}

TEST_F(BannerHolders, ARectangleHolderShowsItsBannerAndHidesOnlyItAfter) {
  readyInMenu();
  // The top banner is up first, so that closing the panel can show the difference from the small
  // holder: here one banner goes and the other stays.
  facade().ShowBannerTop();
  auto& panel = holder<game::ShowRectBanner>("Instructions");
  panel.setActive(true);
  EXPECT_TRUE(facade().rectBannerView->visible());
  panel.setActive(false);
  EXPECT_FALSE(facade().rectBannerView->visible());
  EXPECT_TRUE(topShown());
}

TEST_F(BannerHolders, TheFrameBehindTheRectangleGoesWhenTheBannerCannotBeThere) {
  // The menu is opened without the ads' start-up, so the façade has no switches and the frame goes
  // although the network is there. The second frame has both and stays; the third has the switches
  // but no network.
  launch(kMenuScene);
  auto& frame = holder<game::AdsBG>("AdsBG");
  frame.setActive(true);
  EXPECT_FALSE(frame.activeSelf()) << "no switches have arrived yet";
  readyInMenu();
  auto& second = holder<game::AdsBG>("AdsBG2");
  second.setActive(true);
  EXPECT_TRUE(second.activeSelf());
  device->forceNetwork(false);
  auto& third = holder<game::AdsBG>("AdsBG3");
  third.setActive(true);
  EXPECT_FALSE(third.activeSelf());
}

TEST_F(BannerHolders, TheDrivingHudHolderOfflineNotesItAndStaysOffUntilTheNextScene) {
  readyInMenu();
  facade().ShowBannerTop();
  device->forceNetwork(false);
  auto& hudPanel = holder<game::SmallBannerRight>("DriveButtons");
  hudPanel.setActive(true);
  // The holder writes the lost network to the store, where it outlives the scene. The next holder
  // to be enabled online sets it back to 0 before its banner appears.
  EXPECT_EQ(store->getInt("Network-Off-InGame"), 1);
  EXPECT_FALSE(topShown());
  EXPECT_FALSE(hudPanel.activeSelf());
  device->forceNetwork(true);
  launch(kMenuScene);
  auto& next = holder<game::SmallBannerRight>("DriveButtons");
  next.setActive(true);
  EXPECT_EQ(store->getInt("Network-Off-InGame"), 0);
  EXPECT_FALSE(topShown());
  // Just past the holder's delay of 0.1 s; the check above falls inside it and finds no banner
  // yet.
  runFor(0.12);
  EXPECT_TRUE(topShown()) << "0.1 s later";
  EXPECT_TRUE(next.activeSelf());
  next.setActive(false);
  EXPECT_FALSE(topShown());
}

TEST_F(BannerHolders, TheDrivingHudHolderObeysTheSplashsNetworkOffKey) {
  readyInMenu();
  store->setInt("Network-Off-From Splash", 1);
  auto& hudPanel = holder<game::SmallBannerRight>("DriveButtons");
  hudPanel.setActive(true);
  // Twice the holder's delay, so a missing banner here means it was withheld and is not just late.
  runFor(0.2);
  EXPECT_FALSE(topShown());
  EXPECT_FALSE(hudPanel.activeSelf());
  // The key has three outcomes: 0 lets the banner come, 1 also switches the panel off, and 2 shows
  // nothing but leaves the panel on.
  store->setInt("Network-Off-From Splash", 2);
  auto& other = holder<game::SmallBannerRight>("DriveButtons2");
  other.setActive(true);
  runFor(0.2);
  EXPECT_FALSE(topShown()) << "any other value than 0 shows nothing";
  EXPECT_TRUE(other.activeSelf());
}

}  // namespace
}  // namespace game_test
