// The initialised ad façade on the sandbox networks: the banner gates in their order, the hide
// and destroy operations, the interstitial with its "not ready" path, and a second start-up.
#include <gtest/gtest.h>

#include "game/startup/ads_manager.h"
#include "game/startup/services_fixture.h"
#include "game/support/param_name.h"

namespace game_test {
namespace {

using BannerSlot = std::shared_ptr<kits::BannerView> game::AdsManager::*;

struct GateCase {
  const char* operation;
  const char* parameter;  // the remote parameter of its switch
  // A pointer to member, so one test body can look at whichever banner the operation is meant to
  // show.
  BannerSlot view;
  const char* switchValue;
  bool online;
  int memory;
  bool shown;
};
// Has to stay in the namespace of GateCase, since GoogleTest finds it by argument-dependent
// lookup.
void PrintTo(const GateCase& c, std::ostream* os) {
  *os << c.operation << " " << c.switchValue << (c.online ? " online" : " offline") << " memory "
      << c.memory;
}

class BannerGate : public ServicesTest, public ::testing::WithParamInterface<GateCase> {};

// Starts the ads with one switch set as the case says, then sets network and memory, calls the
// operation by name and looks at the banner. A banner shows only with the switch at exactly Yes,
// the device online and no memory pressure.
TEST_P(BannerGate, ShowsTheBannerOnlyWhenEveryGateIsOpen) {
  const GateCase& c = GetParam();
  auto values = allSwitchesOn();
  values[c.parameter] = c.switchValue;
  bringUpAds(values);
  game::AdsManager& ads = facade();
  // Network and memory are changed only after bringUpAds, so start-up itself runs under the same
  // conditions in every case and only the show request meets the closed gate.
  device->forceNetwork(c.online);
  remote->setMemoryPressure(c.memory);
  ads.typeInfo().op(c.operation)->call(ads, {});
  const auto& view = ads.*(c.view);
  // The banner exists even when a gate is shut; the gates decide only whether it becomes visible.
  ASSERT_TRUE(view);
  EXPECT_EQ(view->visible(), c.shown);
  // Only the adaptive banner's operation logs this, and only when offline, so the other operations
  // are also checked for not logging it.
  bool hlo = std::string(c.operation) == "ShowAdmobAdaptiveBannerTop" && !c.online;
  EXPECT_EQ(log.contains("HLO"), hlo);
}

using A = game::AdsManager;
// Each row that expects no banner closes a single gate and leaves the others open, so a failure
// points at that gate. The spellings yes and YES count as closed.
INSTANTIATE_TEST_SUITE_P(
    Gates, BannerGate,
    ::testing::Values(
        GateCase{"ShowBannerTop", "RemoteSmallMidBanner", &A::bannerView, "Yes", true, 0, true},
        GateCase{"ShowBannerTop", "RemoteSmallMidBanner", &A::bannerView, "yes", true, 0, false},
        GateCase{"ShowBannerTop", "RemoteSmallMidBanner", &A::bannerView, "No", true, 0, false},
        GateCase{"ShowBannerTop", "RemoteSmallMidBanner", &A::bannerView, "Yes", false, 0, false},
        GateCase{"ShowBannerTop", "RemoteSmallMidBanner", &A::bannerView, "Yes", true, 1, false},
        GateCase{"ShowRemoteBanner", "RemoteSmallBanner", &A::RemotebannerView, "Yes", true, 0,
                 true},
        GateCase{"ShowRemoteBanner", "RemoteSmallBanner", &A::RemotebannerView, "", true, 0, false},
        GateCase{"ShowBannerRectangle", "RemoteRecBanner", &A::rectBannerView, "Yes", true, 0,
                 true},
        GateCase{"ShowBannerRectangle", "RemoteRecBanner", &A::rectBannerView, "Yes", true, 2,
                 false},
        GateCase{"ShowAdmobAdaptiveBannerTop", "RemoteAdaptiveBanner", &A::adaptivebannerView,
                 "Yes", true, 0, true},
        GateCase{"ShowAdmobAdaptiveBannerTop", "RemoteAdaptiveBanner", &A::adaptivebannerView,
                 "Yes", false, 0, false},
        GateCase{"ShowAdmobAdaptiveBannerTop", "RemoteAdaptiveBanner", &A::adaptivebannerView,
                 "YES", true, 0, false}),
    PrintedName());

class AdFacade : public ServicesTest {};

// Loading must not show a banner by itself. Hiding has no memory gate: a pressure of 2 would
// refuse a show request, but banners already on screen must still go away.
TEST_F(AdFacade, BannersLoadOnceHiddenAndHideEvenUnderMemoryPressure) {
  bringUpAds();
  game::AdsManager& ads = facade();
  for (auto* view :
       {&ads.bannerView, &ads.RemotebannerView, &ads.adaptivebannerView, &ads.rectBannerView}) {
    ASSERT_TRUE(*view);
    EXPECT_TRUE((*view)->loaded());
    EXPECT_FALSE((*view)->visible());
  }
  ads.ShowBannerTop();
  ads.ShowBannerRectangle();
  remote->setMemoryPressure(2);
  ads.HideAllBannerAds();
  EXPECT_FALSE(ads.bannerView->visible());
  EXPECT_FALSE(ads.rectBannerView->visible());
}

// Destroying leaves the view object in place, marked as destroyed, so bannerView stays non-null
// and a later show request neither replaces it nor makes it visible.
TEST_F(AdFacade, ADestroyedBannerIsNeverMadeAgain) {
  bringUpAds();
  game::AdsManager& ads = facade();
  ads.ShowBannerTop();
  ads.DestroyAdmobBannerTop();
  ads.ShowBannerTop();
  EXPECT_TRUE(ads.bannerView->destroyed());
  EXPECT_FALSE(ads.bannerView->visible());
}

TEST_F(AdFacade, AnInterstitialThatIsNotReadySaysSoAndEachAskStartsALoad) {
  publish(allSwitchesOn());
  // Stored before the splash scene is launched, so that start-up finds the privacy question
  // already answered.
  store->setString("PrivacyAccepted", "yes");
  launch(kSplashScene);
  // Long enough for the remote values to arrive and the façade to initialise, but too short for
  // the first interstitial to finish loading. The checks below need that gap.
  runFor(kFetchDelay + 1.05);
  game::AdsManager& ads = facade();
  ASSERT_TRUE(ads.isInitialized);
  int loads = network->loadsRequested();
  ads.ShowInterstitial();
  ads.ShowInterstitial();
  EXPECT_EQ(logCount("Interstitial ad is not ready yet."), 2u);
  EXPECT_TRUE(hasError("Interstitial ad is not ready yet."));
  // Each refused request asks for a load of its own, even while an earlier one is under way. With
  // the load made at initialisation, that comes to three log lines.
  EXPECT_EQ(network->loadsRequested(), loads + 2);
  EXPECT_EQ(logCount("Loading the interstitial ad."), 3u);
  runFor(kAdLatency + 0.1);
  EXPECT_TRUE(log.contains("Interstitial ad loaded with response : "));
  ads.ShowInterstitial();
  EXPECT_TRUE(log.contains("Showing interstitial ad."));
  // The stage holds the ad until close() is called, and the world stays paused for just that long.
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::Interstitial);
  EXPECT_TRUE(world->paused()) << "the game holds still under a full-screen ad";
  stage->close();
  EXPECT_FALSE(world->paused());
}

// Being offline doesn't stop an ad that has already loaded, but the load that follows its closing
// fails. From then on no ad is ready, so a request that got past the gates would log a new load.
TEST_F(AdFacade, TheInterstitialHasNoNetworkGateButASwitchAndAMemoryGate) {
  bringUpAds();
  game::AdsManager& ads = facade();
  device->forceNetwork(false);
  ads.ShowInterstitial();
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::Interstitial) << "a loaded ad shows offline";
  stage->close();
  runFor(kAdLatency + 0.1);
  EXPECT_TRUE(hasError("interstitial ad failed to load an ad with error : Code 2: Network error."));
  device->forceNetwork(true);
  ads.RemoteIntersString = "yes";
  // Taken once for both checks below: neither the closed switch nor the memory pressure may add a
  // load, so the count must stay the same throughout.
  std::size_t before = logCount("Loading the interstitial ad.");
  ads.ShowInterstitial();
  EXPECT_EQ(logCount("Loading the interstitial ad."), before) << "a closed switch stops it";
  ads.RemoteIntersString = "Yes";
  // The switch is open again by now, so only the memory gate can stop this request.
  remote->setMemoryPressure(1);
  ads.ShowInterstitial();
  EXPECT_EQ(logCount("Loading the interstitial ad."), before);
}

TEST_F(AdFacade, ASecondInitialisationChangesNothing) {
  bringUpAds();
  game::AdsManager& ads = facade();
  // Holding a shared pointer keeps the first banner alive, so a replacement couldn't turn up at
  // the same address and pass for it.
  auto banner = ads.bannerView;
  int loads = network->loadsRequested();
  ads.InitializeAds();
  EXPECT_EQ(ads.bannerView, banner);
  EXPECT_EQ(network->loadsRequested(), loads);
  // The second call is still recorded as a request, although it builds no banner and starts no
  // load.
  EXPECT_EQ(ads.requests().back(), "InitializeAds");
}

TEST_F(AdFacade, AnEmptyFallbackIdentifierLeavesThatNetworkOff) {
  // Has to be set before bringUpAds, which starts the networks with the settings it finds.
  network->settings().fallbackGameId = "";
  bringUpAds();
  EXPECT_EQ(facade().fallbackGameId, "");
  EXPECT_TRUE(hasError("The fallback ad network has no game identifier"));
  EXPECT_FALSE(fallback->isInitialized());
}

TEST_F(AdFacade, TheFallbackNetworkStartsWithTheGameIdentifierAndLoadsBothPlacements) {
  bringUpAds();
  // Gives both placements time to finish loading; the two Ad Loaded lines appear only after that.
  runFor(kAdLatency * 2 + 0.1);
  EXPECT_TRUE(log.contains("Fallback ad network: game game-1, test mode disabled"));
  EXPECT_TRUE(fallback->isInitialized());
  EXPECT_FALSE(fallback->testMode());
  EXPECT_TRUE(log.contains("Ad Loaded: interstitial"));
  EXPECT_TRUE(log.contains("Ad Loaded: rewardedVideo"));
}

}  // namespace
}  // namespace game_test
