// The runtime's kits as the executable puts them together: the window's focus drives the ad
// network's application state, and a second launch is a fresh start of the game.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/store/store.h"
#include "game/game_runtime.h"
#include "game/startup/ads_manager.h"
#include "kits/ads/ad_stage.h"

namespace game_test {
namespace {

class RuntimeServices : public ::testing::Test {
 protected:
  RuntimeServices() : runtime(options()) {
    // A constructor cannot use ASSERT, so the result is kept and each test checks it first. The
    // error text is dropped.
    std::string error;
    ready = runtime.init(error);
  }
  // Static because it is called while the members are still being built, before there is a
  // complete fixture to use.
  static game::RuntimeOptions options() {
    game::RuntimeOptions o;
    o.memoryStore = true;
    o.scripted = true;
    o.logToStderr = false;
    return o;
  }
  // Steps in whole frames of 1/60 s, so 3.5 s is about 210 frames; rounding in the sum can add one
  // more.
  void runFor(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60)
      runtime.frame(1.0 / 60);
  }
  game::GameRuntime runtime;
  bool ready = false;
};

TEST_F(RuntimeServices, TheWindowLosingAndRegainingTheFocusIsTheAppGoingAwayAndComingBack) {
  ASSERT_TRUE(ready);
  runtime.store().setString("PrivacyAccepted", "yes");
  ASSERT_TRUE(runtime.launch(0));
  runFor(3.5);
  ASSERT_TRUE(game::AdsManager::instance && game::AdsManager::instance->isInitialized);
  runtime.input().setFocused(false);
  EXPECT_TRUE(runtime.log().contains("App State is Background"));
  runtime.input().setFocused(true);
  EXPECT_TRUE(runtime.log().contains("App State is Foreground"));
  EXPECT_EQ(runtime.world().service<kits::AdStage>()->showing(), kits::FullScreenKind::AppOpen);
}

TEST_F(RuntimeServices, ASecondLaunchStartsTheGameAnewButKeepsTheSavedGame) {
  ASSERT_TRUE(ready);
  runtime.store().setString("PrivacyAccepted", "yes");
  ASSERT_TRUE(runtime.launch(0));
  runFor(3.5);
  game::AdsManager* first = game::AdsManager::instance.get();
  ASSERT_TRUE(first && first->isInitialized);
  // A stopped clock is left behind on purpose: the 1 below can only come from the new launch.
  // `first` is not used after that launch, which destroys the façade it points to.
  runtime.world().setTimeScale(0);
  ASSERT_TRUE(runtime.launch(0));
  EXPECT_FALSE(game::AdsManager::instance) << "the persistent façade went with the old run";
  EXPECT_FLOAT_EQ(runtime.world().timeScale(), 1);
  runFor(0.2);
  EXPECT_EQ(runtime.store().getInt("appLaunchCount"), 2);
  // Together with the 0.2 s above this makes 3.5 s, the time the first run was given to
  // initialise.
  runFor(3.3);
  ASSERT_TRUE(game::AdsManager::instance);
  EXPECT_TRUE(game::AdsManager::instance->isInitialized) << "the kits started over too";
}

}  // namespace
}  // namespace game_test
