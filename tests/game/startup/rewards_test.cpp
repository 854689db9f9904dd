// Rewarded videos and what they grant: 500 coins, or a level skip that unlocks one more level of
// the mode and moves the level on; a video closed early grants nothing; the fallback network's
// placement stands in when the primary network has no video.
#include <gtest/gtest.h>

#include "game/hud/ui_controller.h"
#include "game/startup/ads_manager.h"
#include "game/startup/services_fixture.h"

namespace game_test {
namespace {

class Rewards : public ServicesTest {
 protected:
  void watch() { stage->playToEnd(); }
};

TEST_F(Rewards, AVideoWatchedToTheEndAddsFiveHundredCoinsAndAsksForTheNext) {
  bringUpAds();
  game::AdsManager& ads = facade();
  ASSERT_TRUE(ads.rewardedAd);
  ads.ShowRewardBasedVideo(game::AdsManager::kRewardCoins);
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::Rewarded);
  // The key is missing before the reward, so the 500 below is 0 + 500. The network's own amount of
  // 10 goes to the log and has no part in the balance.
  EXPECT_FALSE(store->hasKey("coins"));
  watch();
  EXPECT_EQ(store->getInt("coins"), 500) << "a missing balance counts as 0";
  EXPECT_TRUE(log.contains("Rewarded ad rewarded the user. Type: Reward, amount: 10."));
  // One load from the start-up and one asked for by the reward. The second still needs its
  // kAdLatency, so the façade holds no video until the wait below is over.
  EXPECT_EQ(logCount("Loading the rewarded ad."), 2u);
  EXPECT_FALSE(ads.rewardedAd) << "the shown video is let go while the next one loads";
  runFor(kAdLatency + 0.1);
  EXPECT_TRUE(ads.rewardedAd);
}

TEST_F(Rewards, TheCountdownRunsInRealTimeUnderThePausedGame) {
  bringUpAds();
  store->setInt("coins", 100);
  facade().ShowRewardBasedVideo(0);
  EXPECT_TRUE(world->paused());
  // Showing the video paused the world, yet its countdown goes on with the frames. The coins come
  // when it runs out, 100 + 500 = 600, while the pause lasts until the close.
  runFor(network->settings().videoSeconds + 0.1);
  EXPECT_EQ(store->getInt("coins"), 600) << "earned at the end of the countdown";
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::Rewarded) << "until the player closes it";
  stage->close();
  EXPECT_FALSE(world->paused());
}

TEST_F(Rewards, AVideoClosedBeforeItsEndGrantsNothingAndAsksForNothing) {
  bringUpAds();
  store->setInt("coins", 100);
  facade().ShowRewardBasedVideo(0);
  // Short of the full countdown, so the close comes before the reward. The load count stays at 1
  // because the next load follows from the reward and not from the close.
  runFor(2);
  stage->close();
  EXPECT_EQ(store->getInt("coins"), 100);
  EXPECT_EQ(logCount("Loading the rewarded ad."), 1u);
}

TEST_F(Rewards, TheLatestRewardTypeIsTheOneGranted) {
  bringUpAds();
  store->setInt("coins", 0);
  facade().ShowRewardBasedVideo(1);
  // The façade keeps a single rewardType, which each ask overwrites and the reward reads when it
  // is earned. The level skip asked for first is therefore lost, and its key is never written.
  facade().ShowRewardBasedVideo(0);
  EXPECT_EQ(facade().rewardType, 0);
  watch();
  EXPECT_EQ(store->getInt("coins"), 500);
  EXPECT_FALSE(store->hasKey("unlocklevelmode1"));
}

class OtherRewardType : public Rewards, public ::testing::WithParamInterface<int> {};

TEST_P(OtherRewardType, ShowsTheVideoButGrantsNothing) {
  bringUpAds();
  facade().ShowRewardBasedVideo(GetParam());
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::Rewarded);
  watch();
  // Tests for the key and not its value, since writing even a 0 would leave the key behind.
  for (const char* key : {"coins", "unlocklevelmode1", "unlocklevelmode2"})
    EXPECT_FALSE(store->hasKey(key)) << key;
}

// One value on each side of 0 to 2, the types the other tests pass as numbers.
INSTANTIATE_TEST_SUITE_P(Types, OtherRewardType, ::testing::Values(3, -1));

TEST_F(Rewards, ALevelSkipUnlocksOneMoreLevelAndMovesTheLevelOn) {
  bringUpAds();
  store->setInt("unlocklevelmode1", 4);
  // The level starts after the ads are up, so the reward finds a HUD to move on. Unlocking and
  // moving on are separate steps: the unlock goes from 4 to 5 at once, while the selected level
  // changes later.
  startLevel("Mode1", 4);
  frames(2);
  facade().ShowRewardBasedVideo(game::AdsManager::kRewardSkipMode1);
  watch();
  EXPECT_EQ(store->getInt("unlocklevelmode1"), 5);
  EXPECT_TRUE(hud().loadingpanel->activeSelf());
  EXPECT_TRUE(flag(hud(), "isMoving"));
  // Next asks for an interstitial 1 s later, and the game holds still under it.
  runFor(1.1);
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::Interstitial);
  // The game's own clock stands still under the interstitial, so these 5 s do not bring the level
  // change nearer. It comes within 2 s of the close, when selectedlevelmode1 goes from 4 to 5.
  runFor(5);
  EXPECT_EQ(store->getInt("selectedlevelmode1"), 4);
  stage->close();
  runFor(2);
  EXPECT_EQ(store->getInt("selectedlevelmode1"), 5);
}

TEST_F(Rewards, ALevelSkipWithNoLevelLoadedKeepsTheUnlockAndNothingBreaks) {
  bringUpAds();
  launch(kMenuScene);
  // The unlock is written to the store whether or not a level is there to move on, so 9 becomes 10
  // while the menu stays.
  store->setInt("unlocklevelmode2", 9);
  facade().ShowRewardBasedVideo(game::AdsManager::kRewardSkipMode2);
  watch();
  EXPECT_EQ(store->getInt("unlocklevelmode2"), 10);
  EXPECT_EQ(world->currentBuildIndex(), kMenuScene);
  EXPECT_FALSE(hasError("failed"));
}

TEST_F(Rewards, WithNoPrimaryVideoTheFallbackPlacementShowsAndGrantsWhenCompleted) {
  // With no fill the primary network's loads fail, and rewardedAd stays empty. The extra latencies
  // below give the fallback placement time to load.
  network->settings().fill = 0;
  bringUpAds();
  runFor(kAdLatency * 2 + 0.1);
  game::AdsManager& ads = facade();
  EXPECT_FALSE(ads.rewardedAd);
  ads.ShowRewardBasedVideo(0);
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::Rewarded);
  EXPECT_EQ(logCount("Loading the rewarded ad."), 2u) << "a new primary load after the fallback";
  watch();
  EXPECT_EQ(store->getInt("coins"), 500);
  EXPECT_TRUE(log.contains("The fallback network's rewarded video completed."));
  EXPECT_FALSE(fallback->ready("rewardedVideo"));
  runFor(kAdLatency + 0.1);
  // The fallback is reloaded by its own completed video, and needs another kAdLatency before it is
  // ready again.
  EXPECT_TRUE(fallback->ready("rewardedVideo")) << "loaded again after its reward";
}

TEST_F(Rewards, ASkippedFallbackVideoGrantsNothingAndLoadsNothing) {
  network->settings().fill = 0;
  bringUpAds();
  runFor(kAdLatency * 2 + 0.1);
  facade().ShowRewardBasedVideo(0);
  // Closed without playing to the end, which counts as skipped. The wait after it is long enough
  // for a load, so a placement that is still not ready means none was asked for.
  stage->close();
  runFor(kAdLatency + 0.1);
  EXPECT_FALSE(store->hasKey("coins"));
  EXPECT_FALSE(fallback->ready("rewardedVideo"));
}

TEST_F(Rewards, WithoutTheFallbackIdentifierAnEmptyPrimaryNetworkGrantsNothing) {
  // Both settings are changed before bringUpAds, during which the networks are initialised.
  network->settings().fill = 0;
  network->settings().fallbackGameId = "";
  bringUpAds();
  runFor(2);
  facade().ShowRewardBasedVideo(0);
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::None);
  EXPECT_TRUE(hasError("Error showing Ad Unit rewardedVideo - not initialised"));
  EXPECT_FALSE(store->hasKey("coins"));
}

TEST_F(Rewards, MemoryPressureStopsTheVideoButKeepsTheType) {
  bringUpAds();
  remote->setMemoryPressure(1);
  facade().ShowRewardBasedVideo(2);
  // The type is stored before the memory check turns the video away, so it changes even though
  // nothing shows.
  EXPECT_EQ(facade().rewardType, 2);
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::None);
}

}  // namespace
}  // namespace game_test
