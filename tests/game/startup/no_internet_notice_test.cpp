// The splash's no-internet notice, shown by the level skip long after the splash scene is gone.
#include <gtest/gtest.h>

#include "game/hud/ui_controller.h"
#include "game/startup/ads_manager.h"
#include "game/startup/no_internet_notice.h"
#include "game/startup/splash_screen.h"
#include "game/support/game_fixture.h"

namespace game_test {
namespace {

class NoInternet : public GameTest {
 protected:
  // The real way in: the splash hands over to the menu, the menu to a level.
  void reachLevelFromSplash() {
    // Consent was given at an earlier launch: the splash goes straight to its loading panel.
    store->setString("PrivacyAccepted", "yes");
    launch(kSplashScene);
    runFor(10.2);
    ASSERT_EQ(world->currentBuildIndex(), kMenuScene);
    store->setString("GameMode", "Mode1");
    world->loadScene(kMode1Scene);
    frames(2);
    ASSERT_EQ(world->currentBuildIndex(), kMode1Scene);
  }
  engine::GameObject& notice() { return *game::NoInternetNotice::Instance->notice; }
};

TEST_F(NoInternet, LevelSkipOfflineShowsTheSplashNoticeAndChangesNothing) {
  reachLevelFromSplash();
  EXPECT_FALSE(game::SplashScreen::Instance);
  device->forceNetwork(false);
  game::AdsManager::Instance(*world).clearRequests();
  auto before = store->entries();
  hud().Skiplevel();
  EXPECT_TRUE(shown(notice()));
  EXPECT_TRUE(notice().activeInHierarchy());
  EXPECT_TRUE(adRequests().empty());
  EXPECT_EQ(store->entries(), before);
  frames(10);
  EXPECT_EQ(world->currentBuildIndex(), kMode1Scene);
}

TEST_F(NoInternet, CloseButtonHidesTheNoticeAgain) {
  reachLevelFromSplash();
  device->forceNetwork(false);
  hud().Skiplevel();
  game::NoInternetNotice::Instance->NoIntBack();
  EXPECT_FALSE(shown(notice()));
}

TEST_F(NoInternet, WhileTheSplashIsLoadedItsOwnReferenceIsUsed) {
  launch(kSplashScene);
  frames(1);
  ASSERT_TRUE(game::SplashScreen::Instance);
  EXPECT_TRUE(game::NoInternetNotice::show(*world));
  EXPECT_EQ(game::SplashScreen::Instance->NoInternetonnection.get(), &notice());
  EXPECT_TRUE(shown(notice()));
}

TEST_F(NoInternet, ASecondSplashKeepsOneNotice) {
  launch(kSplashScene);
  frames(1);
  launch(kSplashScene);
  frames(2);
  int notices = 0;
  world->forEachObject([&](engine::GameObject& o) {
    notices += o.getComponent<game::NoInternetNotice>() != nullptr;
  });
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(game::NoInternetNotice::show(*world));
}

TEST_F(NoInternet, WithoutAnyNoticeAnErrorLineSaysSo) {
  startLevel("Mode1", 0);
  frames(2);
  device->forceNetwork(false);
  hud().Skiplevel();
  EXPECT_TRUE(hasError("no no-internet notice"));
}

}  // namespace
}  // namespace game_test
