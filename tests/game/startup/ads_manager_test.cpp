// The ad façade: one persistent instance made on first use, requests that are recorded but do
// nothing before initialisation, and the memory-pressure state read from the kit.
#include <gtest/gtest.h>

#include "game/startup/ads_manager.h"
#include "game/support/game_fixture.h"
#include "kits/remoteconfig/stand_in_remote_config.h"

namespace game_test {
namespace {

class AdsFacade : public GameTest {
 protected:
  // Adds each comparison as 0 or 1, so a duplicate façade shows up as a count of 2.
  int objectsNamedAdsManager() {
    int n = 0;
    world->forEachObject([&](engine::GameObject& o) { n += o.name() == "AdsManager"; });
    return n;
  }
};

// Compares addresses, not contents, across two scene changes: the façade must be the same object
// each time, not a new one in the same state. It survives because its object lives in the
// persistent scene.
TEST_F(AdsFacade, OneFacadeSurvivesSceneLoads) {
  launch(kMenuScene);
  game::AdsManager& first = game::AdsManager::Instance(*world);
  EXPECT_FALSE(first.isInitialized);
  startLevel("Mode1", 0);
  frames(1);
  EXPECT_EQ(&game::AdsManager::Instance(*world), &first);
  world->loadScene(kMode2Scene);
  frames(2);
  EXPECT_EQ(&game::AdsManager::Instance(*world), &first);
  EXPECT_EQ(objectsNamedAdsManager(), 1);
  EXPECT_TRUE(first.gameObject().scene()->persistent());
}

// Four calls leave eight entries, because HideAllBannerAds records itself and then calls the four
// separate hide operations, which record themselves in turn. The order is part of the check.
TEST_F(AdsFacade, RequestsBeforeInitialisationAreOnlyRecorded) {
  launch(kMenuScene);
  game::AdsManager& ads = game::AdsManager::Instance(*world);
  ads.ShowBannerTop();
  ads.ShowInterstitial();
  ads.ShowRewardBasedVideo(2);
  ads.HideAllBannerAds();
  // The reward type is stored even though no ad can be shown yet.
  EXPECT_EQ(ads.rewardType, 2);
  EXPECT_FALSE(ads.isInitialized);
  EXPECT_EQ(ads.requests(), (std::vector<std::string>{
                                "ShowBannerTop", "ShowInterstitial", "ShowRewardBasedVideo",
                                "HideAllBannerAds", "HideRemoteBannerTop", "HideAdmobBannerTop",
                                "HideAdmobBannerRectangle", "HideAdaptiveBannerTop"}));
  ads.clearRequests();
  EXPECT_TRUE(ads.requests().empty());
}

// Looks each operation up by its text name, as data-driven callers do, and expects the same names
// back in the same order. HideAllBannerAds would not fit this list, since it records more than its
// own name.
TEST_F(AdsFacade, EveryRequestOperationIsCallableByName) {
  launch(kMenuScene);
  game::AdsManager& ads = game::AdsManager::Instance(*world);
  const std::vector<std::string> names{"ShowBannerTop",
                                       "ShowBannerRectangle",
                                       "ShowAdmobAdaptiveBannerTop",
                                       "ShowRemoteBanner",
                                       "HideAdmobBannerTop",
                                       "HideAdmobBannerRectangle",
                                       "HideAdaptiveBannerTop",
                                       "HideRemoteBannerTop",
                                       "DestroyAdmobBannerTop",
                                       "DestroyRemoteAdmobBannerTop",
                                       "DestroyAdmobRectangle",
                                       "ShowInterstitial"};
  for (const auto& name : names) {
    const engine::OpInfo* op = ads.typeInfo().op(name);
    ASSERT_NE(op, nullptr) << name;
    op->call(ads, engine::OpArg{});
  }
  EXPECT_EQ(ads.requests(), names);
}

// The match is exact: a different case or a trailing space leaves the switch off.
TEST_F(AdsFacade, RemoteSwitchIsOnOnlyForYesExactly) {
  EXPECT_TRUE(game::AdsManager::switchOn("Yes"));
  EXPECT_FALSE(game::AdsManager::switchOn("yes"));
  EXPECT_FALSE(game::AdsManager::switchOn(""));
  EXPECT_FALSE(game::AdsManager::switchOn("Yes "));
}

// Pressure reads as 0 with no kit registered and with a fresh one. The façade asks the kit at each
// call, so a later change to 2 is seen at once.
TEST_F(AdsFacade, MemoryPressureComesFromTheRemoteConfigKit) {
  launch(kMenuScene);
  game::AdsManager& ads = game::AdsManager::Instance(*world);
  EXPECT_EQ(ads.memoryPressure(), 0);
  // The cast down is valid because the object registered here was just made as a
  // StandInRemoteConfig; the world keeps ownership, and the reference is only for changing its
  // pressure.
  auto& config = static_cast<kits::StandInRemoteConfig&>(
      world->addService<kits::RemoteConfig>(std::make_unique<kits::StandInRemoteConfig>()));
  EXPECT_EQ(ads.memoryPressure(), 0);
  config.setMemoryPressure(2);
  EXPECT_EQ(ads.memoryPressure(), 2);
}

}  // namespace
}  // namespace game_test
