// The splash: the consent panel on every launch until consent is given, consent by hand, by
// itself after 25 s or on coming back from the privacy policy, and the loading panel that leads
// to the main menu 10 s after consent; later launches ask for the app-open ad at 8 s.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/startup/splash_screen.h"
#include "game/support/game_fixture.h"

namespace game_test {
namespace {

// Times in these tests add up frame by frame: launch runs no frame itself, so frames(1) counts as
// the first 1/60 s and the runFor calls add to it.
class Splash : public GameTest {
 protected:
  game::SplashScreen& splash() { return *game::SplashScreen::Instance; }
  // Counts exact matches in the list of requests so far, so other kinds of ad request do not
  // disturb the result.
  int appOpenRequests() {
    auto r = adRequests();
    return static_cast<int>(std::count(r.begin(), r.end(), "ShowAppOpen"));
  }
  engine::Vec2 truck() { return splash().truckImage->anchoredPosition(); }
};

TEST_F(Splash, AFirstLaunchAsksForConsentAndGivesItByItselfAfter25Seconds) {
  launch(kSplashScene);
  frames(1);
  EXPECT_TRUE(shown(*splash().privacyPolicy));
  EXPECT_FALSE(shown(*splash().loadingPanel));
  EXPECT_EQ(device->sleepTimeout(), 50);
  EXPECT_EQ(store->getString("firstcutscene"), "yes");
  EXPECT_EQ(store->getInt("CutScene"), 1);
  EXPECT_TRUE(store->hasKey("After2"));
  // With the first frame this comes to 24.92 s, just short of the automatic consent; the next 0.2
  // s carries the clock to 25.12 s.
  runFor(24.9);
  EXPECT_FALSE(store->hasKey("PrivacyAccepted"));
  EXPECT_TRUE(shown(*splash().privacyPolicy));
  runFor(0.2);
  EXPECT_EQ(store->getString("PrivacyAccepted"), "yes");
  EXPECT_FLOAT_EQ(store->getFloat("MusicVolume"), 0.5f);
  EXPECT_FLOAT_EQ(store->getFloat("SoundVolume"), 0.5f);
  EXPECT_EQ(store->getString("UnlockCar1"), "yes");
  EXPECT_TRUE(shown(*splash().loadingPanel));
  EXPECT_FALSE(shown(*splash().privacyPolicy));
  // Consent came at about 25 s, so the menu is due at about 35 s: this stops at 34.82 s and the
  // next step ends at 35.12 s.
  runFor(9.7);
  EXPECT_EQ(world->currentBuildIndex(), kSplashScene);
  runFor(0.3);
  EXPECT_EQ(world->currentBuildIndex(), kMenuScene);
  EXPECT_EQ(appOpenRequests(), 0) << "no app-open ad in the launch that gave consent";
}

TEST_F(Splash, ALaterLaunchLoadsAtOnceAsksForTheAppOpenAdAt8sAndOpensTheMenuAt10s) {
  // Stands for consent given at an earlier launch; it has to be in the store before the splash
  // runs its first frame.
  store->setString("PrivacyAccepted", "yes");
  launch(kSplashScene);
  frames(1);
  EXPECT_TRUE(shown(*splash().loadingPanel));
  EXPECT_FALSE(shown(*splash().privacyPolicy));
  EXPECT_NEAR(splash().fillimage->fillAmount(), 0.116 + 0.5 * kFrame, 1e-4);
  // 0.116 plus 0.5 per second: full after 1.768 s, and it stays full.
  runFor(1.7);
  EXPECT_LT(splash().fillimage->fillAmount(), 1);
  runFor(0.1);
  EXPECT_FLOAT_EQ(splash().fillimage->fillAmount(), 1);
  EXPECT_LT(truck().x, -76) << "(811 - 76) / 400 = 1.84 s to the end";
  runFor(0.1);
  EXPECT_EQ(truck(), (engine::Vec2{-76, 130}));
  // Brings the clock to 7.92 s, before the request at 8 s; the steps after it end at 8.12, 9.82
  // and 10.02 s, on either side of the request and of the menu.
  runFor(6.0);
  EXPECT_EQ(appOpenRequests(), 0);
  runFor(0.2);
  EXPECT_EQ(appOpenRequests(), 1);
  runFor(1.7);
  EXPECT_EQ(world->currentBuildIndex(), kSplashScene);
  runFor(0.2);
  EXPECT_EQ(world->currentBuildIndex(), kMenuScene);
  EXPECT_EQ(appOpenRequests(), 1);
}

TEST_F(Splash, AcceptingByHandAt20sOpensTheMenuAt30sWhileTheAutomaticConsentRunsAgain) {
  launch(kSplashScene);
  runFor(20);
  // By now the truck has long finished its ride, so finding it at -811 shows that accepting starts
  // truck and bar afresh.
  splash().AcceptPrivacyPolicy();
  EXPECT_EQ(truck(), (engine::Vec2{-811, 130}));
  EXPECT_FLOAT_EQ(splash().fillimage->fillAmount(), 0.116f);
  runFor(4.9);
  // A value other than the default 0.5 makes the second writing at 25 s visible.
  store->setFloat("MusicVolume", 0.9f);
  EXPECT_EQ(truck(), (engine::Vec2{-76, 130}));
  runFor(0.2);
  EXPECT_FLOAT_EQ(store->getFloat("MusicVolume"), 0.5f) << "the keys are written again";
  EXPECT_LT(truck().x, -700) << "and the truck is put back";
  // Ends at 29.9 s. The menu still opens 10 s after the consent by hand, so the automatic one at
  // 25 s does not put it off.
  runFor(4.8);
  EXPECT_EQ(world->currentBuildIndex(), kSplashScene);
  runFor(0.2);
  EXPECT_EQ(world->currentBuildIndex(), kMenuScene);
}

TEST_F(Splash, ReadingThePolicyOfflineShowsTheNoticeAndLeavesTheConsentWaiting) {
  device->forceNetwork(false);
  launch(kSplashScene);
  frames(1);
  splash().ReadPrivacyPolicy();
  EXPECT_TRUE(shown(*splash().NoInternetonnection));
  EXPECT_TRUE(shown(*splash().privacyPolicy));
  EXPECT_FALSE(log.contains("device: opened"));
  runFor(25);
  EXPECT_EQ(store->getString("PrivacyAccepted"), "yes") << "the automatic consent still comes";
}

TEST_F(Splash, ReadingThePolicyOpensItAndConsentFollowsWhenTheBackKeyIsHeld) {
  launch(kSplashScene);
  frames(1);
  splash().ReadPrivacyPolicy();
  EXPECT_TRUE(log.contains("device: opened \"https://rigway.example/privacy\""));
  // Far short of 25 s, so the consent checked below can only come from the key.
  runFor(3);
  EXPECT_FALSE(store->hasKey("PrivacyAccepted"));
  pressKey(engine::Key::Escape);
  frames(1);
  EXPECT_EQ(store->getString("PrivacyAccepted"), "yes");
  EXPECT_TRUE(shown(*splash().loadingPanel));
  runFor(10.1);
  EXPECT_EQ(world->currentBuildIndex(), kMenuScene);
}

TEST_F(Splash, TheTruckRidesUnderTheConsentPanelWhileTheBarWaits) {
  launch(kSplashScene);
  frames(1);
  float bar = splash().fillimage->fillAmount();
  runFor(1);
  // 61 frames at 400 per second: -811 + 406.7 = -404.3, still well before the end at -76.
  EXPECT_NEAR(truck().x, -811 + 400 * (1 + kFrame), 1);
  EXPECT_FLOAT_EQ(splash().fillimage->fillAmount(), bar);
}

TEST_F(Splash, AFirstLaunchMarkerFromEarlierIsLeftAsItIs) {
  // On an empty store the splash writes CutScene as 1; with this marker present it must not.
  store->setString("firstcutscene", "yes");
  launch(kSplashScene);
  frames(1);
  EXPECT_FALSE(store->hasKey("CutScene"));
}

}  // namespace
}  // namespace game_test
