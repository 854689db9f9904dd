// The app-open ad: loaded at the façade's start-up, shown when asked unless memory is short,
// reloaded after each close or failure; its handlers pile up with each show.
#include <gtest/gtest.h>

#include "game/startup/ads_manager.h"
#include "game/startup/appopen_manager.h"
#include "game/startup/services_fixture.h"

namespace game_test {
namespace {

class AppOpen : public ServicesTest {
 protected:
  // Looks the manager up through the test's own world on each call, so a check sees the ad it
  // holds at that moment.
  game::AppopenManager& manager() { return game::AppopenManager::Instance(*world); }
};

TEST_F(AppOpen, TheHeldAdShowsWithItsHandlersAndTheNextOneLoadsAfterTheClose) {
  bringUpAds();
  // Taken before the show, so the later comparisons can tell this ad from its replacement. Closing
  // alone does not change the held ad: it gives way once the next load has had its kAdLatency.
  auto first = manager().ad;
  ASSERT_TRUE(first);
  facade().ShowAppOpen();
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::AppOpen);
  EXPECT_TRUE(log.contains("App open ad full screen content opened."));
  EXPECT_TRUE(log.contains("App open ad recorded an impression."));
  EXPECT_TRUE(log.contains("App open ad paid 1000 USD."));
  EXPECT_TRUE(log.contains("AdsManager"));
  EXPECT_EQ(manager().ad, first) << "held while on screen";
  stage->close();
  EXPECT_TRUE(log.contains("App open ad full screen content closed."));
  EXPECT_EQ(manager().ad, first) << "held while the next one loads";
  runFor(kAdLatency + 0.1);
  EXPECT_NE(manager().ad, first);
}

TEST_F(AppOpen, AReturnToTheForegroundShowsItAndGoingToTheBackgroundDoesNot) {
  bringUpAds();
  network->notifyAppState(kits::AppState::Background);
  EXPECT_TRUE(log.contains("App State is Background"));
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::None);
  network->notifyAppState(kits::AppState::Foreground);
  EXPECT_TRUE(log.contains("App State is Foreground"));
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::AppOpen);
}

TEST_F(AppOpen, TwoAsksForOneAdCarryTwoSetsOfHandlersSoItsEndLoadsTwice) {
  bringUpAds();
  facade().ShowAppOpen();
  // Counted after the first show, which leaves out the loads of the start-up. The refused second
  // ask is heard by both sets of handlers, each asking for a load (loads + 2), and the close is
  // heard by both again (loads + 4).
  int loads = network->loadsRequested();
  facade().ShowAppOpen();
  EXPECT_EQ(logCount("App open ad failed to open full screen content with error : "), 2u)
      << "both sets hear that it is already showing";
  EXPECT_EQ(network->loadsRequested(), loads + 2);
  stage->close();
  EXPECT_EQ(logCount("App open ad full screen content closed."), 2u);
  EXPECT_EQ(network->loadsRequested(), loads + 4);
}

TEST_F(AppOpen, AShownAdAskedForAgainBeforeTheNextLoadFailsAndLoadsAgain) {
  network->settings().latency = kAdLatency;
  bringUpAds();
  facade().ShowAppOpen();
  stage->close();
  // No frame runs between the close and this ask, so the next load cannot have arrived and the
  // manager still holds the ad that was shown.
  facade().ShowAppOpen();
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::None);
  EXPECT_TRUE(
      hasError("App open ad failed to open full screen content with error : Code 5: "
               "The ad has already been shown."));
}

TEST_F(AppOpen, MemoryPressureKeepsItOffTheScreenAndHeld) {
  bringUpAds();
  remote->setMemoryPressure(2);
  facade().ShowAppOpen();
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::None);
  EXPECT_TRUE(manager().ad);
  // Nothing is loaded in between: the ad kept through the pressure is the one that shows now.
  remote->setMemoryPressure(0);
  facade().ShowAppOpen();
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::AppOpen);
}

TEST_F(AppOpen, AFailedFirstLoadLeavesTheRunWithoutAppOpenAds) {
  // Set before bringUpAds, because the first load is asked for and answered while that runs.
  network->settings().fill = 0;
  bringUpAds();
  EXPECT_FALSE(manager().ad);
  facade().ShowAppOpen();
  runFor(5);
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::None);
  EXPECT_FALSE(manager().ad);
}

TEST_F(AppOpen, TheSplashsAppOpenAdHoldsTheMenuLoadUntilItCloses) {
  store->setString("PrivacyAccepted", "yes");
  launch(kSplashScene);
  runFor(8.1);
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::AppOpen);
  // The 5 s pass with the ad still up and the splash stays. After the close it is still there at
  // 1.8 s and the menu has come by 2.1 s, so the wait of about 2 s starts with the close.
  runFor(5);
  EXPECT_EQ(world->currentBuildIndex(), kSplashScene);
  stage->close();
  runFor(1.8);
  EXPECT_EQ(world->currentBuildIndex(), kSplashScene);
  runFor(0.3);
  EXPECT_EQ(world->currentBuildIndex(), kMenuScene);
}

}  // namespace
}  // namespace game_test
