/*
 * Exercises the interstitial, rewarded and app-open ads from load to close. The network hands over
 * an ad object, its show puts a screen on the stage, and the tests find the parts of that screen
 * by object name to read or tap them. An ad leaves the stage by a tap on its close button, by a
 * direct close or by being played to its end. The remaining tests cover the network itself: failed
 * loads, application states and start-up.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "kits/ads/ads_fixture.h"

namespace {

using kits::FullScreenKind;

class SandboxFullScreen : public kits_test::AdsFixture {
 protected:
  // The type picks the network call at compile time; a type that is neither interstitial nor
  // rewarded loads as an app-open ad. The callback writes to a local variable by reference, so the
  // answer has to arrive within the run below, which outlasts the 0.5 s latency. A failed load
  // returns null.
  template <class Ad>
  std::shared_ptr<Ad> load(const std::string& unit = "unit-full") {
    std::shared_ptr<Ad> ad;
    auto done = [&](const std::shared_ptr<Ad>& a, const std::optional<kits::AdError>&) { ad = a; };
    if constexpr (std::is_same_v<Ad, kits::InterstitialAd>)
      network->loadInterstitial(unit, {}, done);
    else if constexpr (std::is_same_v<Ad, kits::RewardedAd>)
      network->loadRewarded(unit, {}, done);
    else
      network->loadAppOpen(unit, kits::ScreenOrientation::LandscapeLeft, {}, done);
    run(1);
    return ad;
  }
  // The events of an ad, in the order they came.
  std::vector<std::string> events;
  // Has to be called before the ad is shown, because the opened, impression and paid events come
  // during the show call itself.
  void record(kits::FullScreenAd& ad) {
    ad.onFullScreenOpened.add([this] { events.push_back("opened"); });
    ad.onImpressionRecorded.add([this] { events.push_back("impression"); });
    // The value counts millionths of the currency unit, so the expected "paid 1000 USD" is 0.001
    // dollars.
    ad.onPaid.add([this](const kits::AdValue& v) {
      events.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    });
    ad.onClicked.add([this] { events.push_back("clicked"); });
    ad.onFullScreenClosed.add([this] { events.push_back("closed"); });
    ad.onFullScreenFailedToOpen.add(
        [this](const kits::AdError& e) { events.push_back("failed " + e.message); });
  }
  // Gives the first object of that name, or null when there is none. The walk visits the remaining
  // objects too, and the check on found keeps a later namesake from replacing the first.
  engine::GameObject* screenPart(const std::string& name) {
    engine::GameObject* found = nullptr;
    world.forEachObject([&](engine::GameObject& o) {
      if (!found && o.name() == name) found = &o;
    });
    return found;
  }
  // The named part has to exist and carry a text, so this is for use while an ad is on the stage.
  std::string screenText(const std::string& name) {
    return screenPart(name)->getComponent<engine::Text>()->text();
  }
};

TEST_F(SandboxFullScreen, AnInterstitialCoversTheScreenUntilItsCloseButtonIsTapped) {
  auto ad = load<kits::InterstitialAd>();
  ASSERT_TRUE(ad);
  EXPECT_TRUE(ad->canShowAd());
  EXPECT_NE(ad->responseInfo().find("unit-full"), std::string::npos);
  record(*ad);
  ad->show();
  EXPECT_EQ(stage->showing(), FullScreenKind::Interstitial);
  engine::UiRect backdrop = screenRectOf(screenPart("Backdrop"));
  EXPECT_EQ(backdrop.size().x, 1920);
  EXPECT_EQ(backdrop.size().y, 1080);
  tapScreen(centreOf(screenPart("Close")));
  EXPECT_EQ(stage->showing(), FullScreenKind::None);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 1000 USD", "closed"}));
}

TEST_F(SandboxFullScreen, TheScreenSwallowsTouchesMeantForTheGameBelow) {
  auto& canvasObject = world.createObject("Game canvas");
  canvasObject.addComponent<engine::Canvas>();
  canvasObject.addComponent<engine::RectTransform>();
  auto& buttonObject = world.createObject("Pause", &canvasObject);
  buttonObject.addComponent<engine::RectTransform>().sizeDelta = {400, 400};
  buttonObject.addComponent<engine::Image>();
  int pressed = 0;
  buttonObject.addComponent<engine::Button>().addListener([&] { ++pressed; });
  // This tap proves that the button reacts at that spot. Only then does a count that stays at 1
  // under the ad show that the ad took the touch.
  tapScreen({960, 540});
  ASSERT_EQ(pressed, 1);
  load<kits::InterstitialAd>()->show();
  tapScreen({960, 540});
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(stage->showing(), FullScreenKind::Interstitial);
}

TEST_F(SandboxFullScreen, AnAdShowsOnceAndASecondAdWaitsForTheFirstToClose) {
  auto first = load<kits::InterstitialAd>();
  auto second = load<kits::AppOpenAd>();
  record(*second);
  first->show();
  // A show refused because another ad is up does not use this ad up: it still opens once the first
  // has closed.
  second->show();
  EXPECT_EQ(stage->showing(), FullScreenKind::Interstitial);
  stage->close();
  // Only the second ad is recorded, so this refusal is judged by the empty stage and leaves no
  // line in the events.
  first->show();
  EXPECT_EQ(stage->showing(), FullScreenKind::None) << "a used ad does not show again";
  second->show();
  EXPECT_EQ(stage->showing(), FullScreenKind::AppOpen);
  // Showing an ad that is itself on screen gives a different message from being blocked by another
  // ad.
  second->show();
  EXPECT_EQ(events, (std::vector<std::string>{"failed Another full-screen ad is already showing.",
                                              "opened", "impression", "paid 1000 USD",
                                              "failed The ad is already showing."}));
}

TEST_F(SandboxFullScreen, ARewardedVideoEarnsItsRewardWhenTheCountdownEndsInUnscaledTime) {
  auto ad = load<kits::RewardedAd>();
  record(*ad);
  std::vector<std::string> earned;
  // With the time scale at 0 the game's own clock stands still, so a countdown that used scaled
  // time would not reach its end.
  world.setTimeScale(0);
  ad->show([&](const kits::Reward& r) {
    earned.push_back(r.type + " " + std::to_string(static_cast<int>(r.amount)));
  });
  EXPECT_EQ(screenText("Countdown"), "Reward in 5 s");
  EXPECT_EQ(screenText("Close label"), "Skip");
  double took = timeUntil([&] { return !earned.empty(); });
  EXPECT_NEAR(took, 5.0, kFrame + 1e-9);
  EXPECT_EQ(earned, std::vector<std::string>{"Reward 10"});
  EXPECT_EQ(stage->showing(), FullScreenKind::Rewarded) << "the player closes it";
  EXPECT_EQ(screenText("Countdown"), "Reward earned");
  EXPECT_EQ(screenText("Close label"), "Close");
  stage->close();
  EXPECT_EQ(events.back(), "closed");
  // The close after the reward must not pay it out a second time.
  EXPECT_EQ(earned.size(), 1u);
}

TEST_F(SandboxFullScreen, ARewardedVideoClosedBeforeItsEndEarnsNothing) {
  auto ad = load<kits::RewardedAd>();
  int earned = 0;
  ad->show([&](const kits::Reward&) { ++earned; });
  run(4);
  stage->close();
  // The video had one of its five seconds left when it closed. Running three more passes the
  // moment its countdown would have ended, so a reward still pending would be caught.
  run(3);
  EXPECT_EQ(earned, 0);
  EXPECT_EQ(stage->showing(), FullScreenKind::None);
}

TEST_F(SandboxFullScreen, PlayingToTheEndEarnsTheRewardAndThenCloses) {
  auto ad = load<kits::RewardedAd>();
  record(*ad);
  ad->show([&](const kits::Reward&) { events.push_back("earned"); });
  stage->playToEnd();
  EXPECT_EQ(stage->showing(), FullScreenKind::None);
  // The reward comes before the closed event, so a game that acts on the close already knows
  // whether the player earned it.
  EXPECT_EQ(events.at(events.size() - 2), "earned");
  EXPECT_EQ(events.back(), "closed");
}

TEST_F(SandboxFullScreen, WithPauseWhileFullScreenTheGameStandsStillUntilTheAdCloses) {
  auto interstitial = load<kits::InterstitialAd>();
  auto appOpen = load<kits::AppOpenAd>();
  interstitial->show();
  EXPECT_FALSE(world.paused()) << "the switch is off until the game turns it on";
  stage->close();
  network->setPauseWhileFullScreen(true);
  appOpen->show();
  // The time is read after the show, so the two seconds run below would appear in it if the world
  // were not paused.
  double before = world.time();
  run(2);
  EXPECT_TRUE(world.paused());
  EXPECT_DOUBLE_EQ(world.time(), before);
  stage->close();
  EXPECT_FALSE(world.paused());
  run(1);
  EXPECT_GT(world.time(), before);
}

TEST_F(SandboxFullScreen, TheLearnMoreButtonCountsAClick) {
  auto ad = load<kits::AppOpenAd>();
  record(*ad);
  ad->show();
  // The click is counted while the ad stays open; only closing takes it off the stage.
  tapScreen(centreOf(screenPart("Learn more")));
  EXPECT_EQ(events.back(), "clicked");
  EXPECT_EQ(stage->showing(), FullScreenKind::AppOpen);
}

TEST_F(SandboxFullScreen, LoadsFailWithTheirErrorAndGiveNoAd) {
  network->settings().fill = 0;
  std::optional<kits::AdError> error;
  bool answered = false;
  network->loadInterstitial("unit", {}, [&](auto ad, auto e) {
    answered = true;
    EXPECT_FALSE(ad);
    error = e;
  });
  run(1);
  // The check inside the callback means something only if the callback ran, so this is asserted
  // first.
  ASSERT_TRUE(answered);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->text(), "Code 3: No fill.");
}

TEST_F(SandboxFullScreen, TheApplicationStateReachesItsListeners) {
  std::vector<std::string> states;
  auto id = network->addAppStateListener(
      [&](kits::AppState s) { states.push_back(kits::appStateName(s)); });
  // States are delivered during the call, with no frame needed. The Background sent after the
  // removal is missing from the list.
  network->notifyAppState(kits::AppState::Background);
  network->notifyAppState(kits::AppState::Foreground);
  network->removeAppStateListener(id);
  network->notifyAppState(kits::AppState::Background);
  EXPECT_EQ(states, (std::vector<std::string>{"Background", "Foreground"}));
}

TEST_F(SandboxFullScreen, StartUpAnswersAfterTheLatency) {
  bool done = false;
  network->initialize([&] { done = true; });
  EXPECT_FALSE(network->initialized());
  EXPECT_NEAR(timeUntil([&] { return done; }), 0.5, kFrame + 1e-9);
  EXPECT_TRUE(network->initialized());
}

}  // namespace
