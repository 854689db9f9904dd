// The service start-up of the splash scene: the backend check every 10 s of unscaled time until
// the services are available, the hand-over of the remote switches to the ad façade 1 s after
// the remote configuration loads, the launch counter and the push messages.
#include <gtest/gtest.h>

#include "game/startup/ads_manager.h"
#include "game/startup/appopen_manager.h"
#include "game/startup/firebase_initialize.h"
#include "game/startup/initialize_ads_manager.h"
#include "game/startup/push_message_handler.h"
#include "game/startup/services_fixture.h"
#include "game/startup/use_of_remote_config.h"

namespace game_test {
namespace {

class ServiceStartUp : public ServicesTest {
 protected:
  game::FirebaseInitialize& services() { return *game::FirebaseInitialize::inistance(*world); }
  int raised = 0;
  kits::ListenerId subscription = 0;
  // Call it before the launch, so that no event is missed, and once per test: a second call would
  // overwrite the id of the first listener, which could then not be removed.
  void countEvents() {
    subscription = game::FirebaseInitialize::OnFirebaseInitialize.add([this] { ++raised; });
  }
  // The event is static and outlives the test, while the listener holds `this`. Left in place, it
  // would count into a destroyed fixture when a later test raises the event. An id of 0 means
  // nothing was added.
  ~ServiceStartUp() override {
    if (subscription) game::FirebaseInitialize::OnFirebaseInitialize.remove(subscription);
  }
};

TEST_F(ServiceStartUp, ServicesAvailableAtOnceMeanOneCheckAndOneEvent) {
  countEvents();
  launch(kSplashScene);
  runFor(1);
  EXPECT_TRUE(services().isInitialized());
  EXPECT_EQ(raised, 1);
  // Long enough for three more checks at the 10 s rhythm, had the first answer not ended them.
  runFor(30);
  EXPECT_EQ(backend->checksStarted(), 1);
  EXPECT_EQ(raised, 1);
}

TEST_F(ServiceStartUp, UnavailableServicesAreCheckedEveryTenSecondsUntilOneAnswersAvailable) {
  // One answer for each check in turn: three times missing, once update required, then 0 for
  // available. With checks at 0, 10, 20, 30 and 40 s, the event is due shortly after the fifth.
  backend->setSettings({{3, 3, 3, 5, 0}, kBackendDelay});
  countEvents();
  launch(kSplashScene);
  frames(1);
  EXPECT_EQ(backend->checksStarted(), 1);
  runFor(9.9);
  EXPECT_EQ(backend->checksStarted(), 1);
  runFor(0.2);
  EXPECT_EQ(backend->checksStarted(), 2);
  runFor(20);
  EXPECT_EQ(backend->checksStarted(), 4) << "at about 0, 10, 20 and 30 s";
  // A check counts as started before its answer is in. This wait lets the fourth answer arrive
  // after the backend's delay, so that status 5 can be read.
  runFor(0.3);
  EXPECT_EQ(services().dependencyStatus.load(), 5);
  EXPECT_EQ(logCount("The app services are not available: missing (status 3)"), 3u);
  EXPECT_EQ(logCount("update required (status 5)"), 1u);
  EXPECT_EQ(raised, 0);
  runFor(10);
  EXPECT_EQ(backend->checksStarted(), 5);
  EXPECT_TRUE(services().isInitialized());
  EXPECT_EQ(raised, 1);
  runFor(30);
  EXPECT_EQ(backend->checksStarted(), 5) << "the checks stop with the first available answer";
}

TEST_F(ServiceStartUp, ChecksKeepTheirRhythmWhileTheGameIsPausedAndSurviveSceneChanges) {
  backend->setSettings({{3}, kBackendDelay});
  launch(kSplashScene);
  frames(1);
  world->loadScene(kMode1Scene);
  frames(2);
  // Stopping the clock after the scene change tests both at once: the checks at about 10 and 20 s
  // still come, which makes three with the first.
  world->setTimeScale(0);
  runFor(20.1);
  EXPECT_EQ(backend->checksStarted(), 3);
  EXPECT_NE(game::FirebaseInitialize::inistance(*world), nullptr);
}

TEST_F(ServiceStartUp, TheHandOverCopiesTheSwitchesOneSecondAfterTheLoadAndInitialisesTheFacade) {
  // Published before the launch, since the splash starts the fetch that picks the values up.
  publish(allSwitchesOn());
  launch(kSplashScene);
  runFor(kFetchDelay + 0.05);
  ASSERT_TRUE(remote->loaded());
  EXPECT_FALSE(game::AdsManager::instance && game::AdsManager::instance->isInitialized);
  // Adds up to 0.95 s after the fetch, still too early; the next 0.2 s reach 1.15 s. The hand-over
  // is thus pinned between the two, around its delay of 1 s.
  runFor(0.9);
  EXPECT_FALSE(game::AdsManager::instance && game::AdsManager::instance->isInitialized);
  runFor(0.2);
  game::AdsManager& ads = facade();
  EXPECT_TRUE(ads.isInitialized);
  EXPECT_EQ(ads.RemoteBannerString, "Yes");
  EXPECT_EQ(ads.RemoteIntersString, "Yes");
  // The switches arrive as text, so the published "2" has been turned into a number. The unit
  // names and positions below are those the fixture writes into the splash scene.
  EXPECT_EQ(ads.LevelCompleteAdCount, 2);
  EXPECT_EQ(ads.AdmobBannerID, "unit-small");
  EXPECT_EQ(ads.Banner_Position, 1);
  EXPECT_EQ(ads.RectBanner_Position, 4);
  EXPECT_EQ(ads.fallbackGameId, "game-1");
  EXPECT_EQ(game::AppopenManager::Instance(*world).AdmobAppOpenID, "unit-appopen");
  EXPECT_TRUE(log.contains("Working"));
  auto r = ads.requests();
  ASSERT_GE(r.size(), 2u);
  EXPECT_EQ(r[0], "InitializeAds");
  EXPECT_EQ(r[1], "HideAllBannerAds");
}

TEST_F(ServiceStartUp, AMissingParameterReadsAsTheGamesOwnDefault) {
  // One switch is published and the rest are left out: the banner switch then reads "No" and the
  // level-complete count 1.
  publish({{"RemoteRecBanner", "Yes"}});
  launch(kSplashScene);
  runFor(kFetchDelay + 1.1);
  EXPECT_EQ(facade().RemoteRecString, "Yes");
  EXPECT_EQ(facade().RemoteBannerString, "No");
  EXPECT_EQ(facade().LevelCompleteAdCount, 1);
}

TEST_F(ServiceStartUp, AConfigurationLoadedBeforeTheHandOverIsEnabledIsHeardAtOnce) {
  launch(kSplashScene);
  auto& handOver = component<game::InitializeAdsManager>("AdsSettings");
  // Disabled right after the launch, before the fetch can finish, so the hand-over misses the
  // moment of loading. Enabling it later finds the configuration loaded and starts the same 1 s
  // delay.
  handOver.gameObject().setActive(false);
  runFor(kFetchDelay + 2);
  ASSERT_TRUE(remote->loaded());
  EXPECT_FALSE(facade().isInitialized) << "a hand-over disabled before the load never runs";
  handOver.gameObject().setActive(true);
  EXPECT_TRUE(handOver.isInvoking("Start111"));
  runFor(1.05);
  EXPECT_TRUE(facade().isInitialized);
}

TEST_F(ServiceStartUp, TheHandOverWaitsForTheGameToRunAgain) {
  launch(kSplashScene);
  runFor(kFetchDelay + 0.05);
  // The load is done, but the hand-over's 1 s runs in game time, unlike the backend checks. The 3
  // s that pass while stopped do not count towards it.
  world->setTimeScale(0);
  runFor(3);
  EXPECT_FALSE(facade().isInitialized);
  world->setTimeScale(1);
  runFor(1.05);
  EXPECT_TRUE(facade().isInitialized);
}

TEST_F(ServiceStartUp, OfflineWithNothingCachedTheFacadeStaysUninitialised) {
  device->forceNetwork(false);
  launch(kSplashScene);
  runFor(40);
  EXPECT_FALSE(remote->loaded());
  EXPECT_FALSE(facade().isInitialized);
  // Asking an uninitialised façade for an ad is allowed and shows nothing.
  facade().ShowInterstitial();
  EXPECT_EQ(stage->showing(), kits::FullScreenKind::None);
}

TEST_F(ServiceStartUp, EachStartOfTheSplashCountsALaunchAndSavesIt) {
  launch(kSplashScene);
  frames(1);
  EXPECT_EQ(store->getInt("appLaunchCount"), 1);
  EXPECT_EQ(component<game::UseOfRemoteConfig>("LaunchCounter").appLaunchCount, 1);
  // The second splash has to read the stored 1 to arrive at 2, which shows that the count was
  // saved and not just kept in the component.
  launch(kSplashScene);
  frames(1);
  EXPECT_EQ(store->getInt("appLaunchCount"), 2);
}

class PushMessages : public ServiceStartUp {
 protected:
  // A failed ASSERT here leaves this helper but not the test that called it, so the test goes on
  // and its own checks fail as well.
  void connect() {
    launch(kSplashScene);
    runFor(1);
    ASSERT_TRUE(component<game::PushMessageHandler>("AppServices").connected);
  }
  // The data is a list of pairs and not a map, so a test can send the same key twice in a chosen
  // order. Without a channel the message carries no notification part at all.
  void push(std::vector<std::pair<std::string, std::string>> data,
            const std::string& channel = {}) {
    kits::PushMessage m;
    m.data = std::move(data);
    if (!channel.empty()) {
      m.notification = kits::PushNotification{};
      m.notification->android = kits::AndroidNotificationParams{channel};
    }
    backend->deliver(m);
    frames(1);
  }
};

TEST_F(PushMessages, ConnectOnceTheServicesAreAvailableAndHearTheToken) {
  // The first check answers missing and the second, at about 10 s, available. The handler is
  // therefore unconnected at 5 s and connected at 11 s; the token follows within another 0.5 s.
  backend->setSettings({{3, 0}, kBackendDelay});
  launch(kSplashScene);
  runFor(5);
  EXPECT_FALSE(component<game::PushMessageHandler>("AppServices").connected);
  runFor(6);
  EXPECT_TRUE(component<game::PushMessageHandler>("AppServices").connected);
  EXPECT_TRUE(log.contains("Push messages connected"));
  runFor(0.5);
  EXPECT_TRUE(log.contains("Received a registration token"));
  EXPECT_FALSE(log.contains("sandbox-registration")) << "the token itself is not logged";
}

TEST_F(PushMessages, TheFirstLinkOfTheDataOpensOnce) {
  connect();
  push({{"title", "x"}, {"link", "https://example.org/news"}, {"link", "https://second.org"}},
       "news");
  EXPECT_TRUE(log.contains("Received a new message"));
  EXPECT_TRUE(log.contains("android channel_id: news"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/news"});
  // A message without a link is still received and logged, and leaves the list of opened links as
  // it was.
  push({{"title", "no link here"}});
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(logCount("Received a new message"), 2u);
}

class UnsafeLink : public PushMessages, public ::testing::WithParamInterface<std::string> {};

TEST_P(UnsafeLink, IsLoggedAndDroppedAndNothingOpens) {
  connect();
  push({{"link", GetParam()}});
  EXPECT_TRUE(opened.empty());
  // A link can be stopped at two points, each with its own error line, and either one will do.
  // `opened` being empty shows that the device was not asked to open it.
  EXPECT_TRUE(hasError("link dropped") || hasError("refused to open"));
}

INSTANTIATE_TEST_SUITE_P(Links, UnsafeLink,
                         ::testing::Values("file:///etc/passwd", "javascript:alert(1)",
                                           "intent://settings", "https://a b.org",
                                           "http://x.org/$(reboot)\nrm", ""));

}  // namespace
}  // namespace game_test
