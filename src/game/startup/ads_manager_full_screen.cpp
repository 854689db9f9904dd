// The façade's full-screen ads (interstitial, rewarded video, the fallback network's placements,
// the app-open ad) and the rewards they grant; the set-up and the banners are in ads_manager.cpp.
#include <fmt/format.h>

#include "engine/core/world.h"
#include "game/prefs/prefs.h"
#include "game/startup/ads_manager.h"
#include "game/startup/appopen_manager.h"
#include "kits/ads/primary_ad_network.h"

namespace game {

// Unlike showBanner, this does not ask whether the network is reachable; an ad loaded earlier can
// be shown if canShowAd agrees.
void AdsManager::ShowInterstitial() {
  request("ShowInterstitial");
  if (memoryPressure() != 0) return;
  if (!switchOn(RemoteIntersString)) return;
  if (!isInitialized) return;
  if (interstitialAd && interstitialAd->canShowAd()) {
    world().log().info("Showing interstitial ad.");
    interstitialAd->show();
  } else {
    world().log().error("Interstitial ad is not ready yet.");
  }
  // Reached both after a show and when nothing was ready, so each call that passes the gates
  // starts the load for the next one. This is also how a failed load gets another chance.
  RequestInterstitial();
}

void AdsManager::RequestInterstitial() {
  auto* network = primary();
  if (!network) return;
  world().log().info("Loading the interstitial ad.");
  // This local hides the member function request(), so the operation cannot be recorded by that
  // plain name below this line.
  kits::AdRequest request;
  request.keywords = {interstitialKeyword};
  engine::Live<AdsManager> self(this);
  network->loadInterstitial(
      AdmobIntersID, request,
      [self](const std::shared_ptr<kits::InterstitialAd>& ad,
             const std::optional<kits::AdError>& error) {
        // The answer may come after the façade has been destroyed, so the handle is tested before
        // anything else is touched.
        if (!self) return;
        engine::Log& log = self->world().log();
        if (error || !ad) {
          // A failed load keeps what was there and is not retried.
          log.error("interstitial ad failed to load an ad with error : " +
                    (error ? error->text() : std::string("no ad")));
          return;
        }
        log.info("Interstitial ad loaded with response : " + ad->responseInfo());
        // Until this assignment interstitialAd still holds the previous ad, and a ShowInterstitial
        // in the meantime puts its canShowAd question to that one.
        self->interstitialAd = ad;
      });
}

// No remote switch governs rewarded videos. The primary network's ad comes first; the fallback's
// placement is tried only when that ad is missing or cannot be shown.
void AdsManager::ShowRewardBasedVideo(int myrewardType) {
  // The grant reads the type later, when the video completes, so it is kept even before the
  // façade can show anything.
  rewardType = myrewardType;
  request("ShowRewardBasedVideo");
  if (memoryPressure() != 0) return;
  if (!isInitialized) return;
  if (rewardedAd && rewardedAd->canShowAd()) {
    engine::Live<AdsManager> self(this);
    rewardedAd->show([self](const kits::Reward& reward) {
      if (self) self->rewardEarned(reward);
    });
    // The next load is left to rewardEarned, so a video that ends without a reward starts none
    // here.
    return;
  }
  if (auto* network = fallback()) network->show(fallbackRewardedPlacement, fallbackShowListener());
  // Runs whether or not there is a fallback network, so that a later call may find the primary ad
  // ready.
  RequestRewardBasedVideo();
}

// The network's type and amount are only logged. What is granted follows rewardType: for
// kRewardCoins that is 500 coins, even if the network reports an amount of 1.
void AdsManager::rewardEarned(const kits::Reward& reward) {
  world().log().info(fmt::format("Rewarded ad rewarded the user. Type: {0}, amount: {1}.",
                                 reward.type, reward.amount));
  GiveRewardsMine(0);
  RequestRewardBasedVideo();
}

void AdsManager::RequestRewardBasedVideo() {
  auto* network = primary();
  if (!network) return;
  // The old ad is given up before the new load starts, so rewardedAd stays null until a load
  // succeeds, and a show in that interval goes to the fallback. The interstitial, by contrast,
  // keeps its old ad while loading.
  if (rewardedAd) {
    rewardedAd->destroy();
    rewardedAd.reset();
  }
  world().log().info("Loading the rewarded ad.");
  engine::Live<AdsManager> self(this);
  network->loadRewarded(myAdmobRewardedID, {},
                        [self](const std::shared_ptr<kits::RewardedAd>& ad,
                               const std::optional<kits::AdError>& error) {
                          if (!self) return;
                          engine::Log& log = self->world().log();
                          if (error || !ad) {
                            log.error("Rewarded ad failed to load an ad with error : " +
                                      (error ? error->text() : std::string("no ad")));
                            return;
                          }
                          log.info("Rewarded ad loaded with response : " + ad->responseInfo());
                          self->rewardedAd = ad;
                        });
}

void AdsManager::startFallback() {
  auto* network = fallback();
  if (fallbackGameId.empty()) {
    world().log().error("The fallback ad network has no game identifier: it stays off");
    return;
  }
  world().log().info("Fallback ad network: game " + fallbackGameId + ", test mode disabled");
  // The false argument is the test mode named in the log line above. The placements are not loaded
  // here but in the listener's complete callback, once the network is ready.
  if (network) network->initialize(fallbackGameId, false, fallbackInitListener());
}

kits::FallbackInitListener AdsManager::fallbackInitListener() {
  engine::Live<AdsManager> self(this);
  kits::FallbackInitListener l;
  l.complete = [self] {
    if (!self) return;
    self->world().log().info("Fallback ad network initialised.");
    if (auto* network = self->fallback()) {
      network->load(self->fallbackInterstitialPlacement, self->fallbackLoadListener());
      network->load(self->fallbackRewardedPlacement, self->fallbackLoadListener());
    }
  };
  l.failed = [self](kits::FallbackError error, const std::string& message) {
    if (self)
      self->world().log().error(std::string("Fallback ad network failed to initialise: ") +
                                kits::fallbackErrorName(error) + " - " + message);
  };
  return l;
}

// Outcomes are only logged, never stored. ShowRewardBasedVideo therefore cannot tell whether the
// placement has loaded, and a show that fails is reported through the show listener's failed
// callback.
kits::FallbackLoadListener AdsManager::fallbackLoadListener() {
  engine::Live<AdsManager> self(this);
  kits::FallbackLoadListener l;
  l.loaded = [self](const std::string& placement) {
    if (self) self->world().log().info("Ad Loaded: " + placement);
  };
  l.failed = [self](const std::string& placement, kits::FallbackError error,
                    const std::string& message) {
    if (self)
      self->world().log().error("Error loading Ad Unit: " + placement + " - " +
                                kits::fallbackErrorName(error) + " - " + message);
  };
  return l;
}

kits::FallbackShowListener AdsManager::fallbackShowListener() {
  engine::Live<AdsManager> self(this);
  kits::FallbackShowListener l;
  l.failed = [self](const std::string& placement, kits::FallbackError error,
                    const std::string& message) {
    if (self)
      self->world().log().error("Error showing Ad Unit " + placement + " - " +
                                kits::fallbackErrorName(error) + " - " + message);
  };
  l.complete = [self](const std::string& placement, kits::ShowCompletionState state) {
    if (!self) return;
    // Both conditions must hold for a grant: a completed interstitial placement pays nothing, and
    // neither does a rewarded video that ends in any state but Completed. Those endings start no
    // reload either.
    if (placement != self->fallbackRewardedPlacement ||
        state != kits::ShowCompletionState::Completed)
      return;
    self->world().log().info("The fallback network's rewarded video completed.");
    self->GiveRewardsMine(0);
    if (auto* network = self->fallback())
      network->load(self->fallbackRewardedPlacement, self->fallbackLoadListener());
  };
  return l;
}

// Pays for the type kept by the latest ShowRewardBasedVideo, or coins if there was none, since
// rewardType starts at 0. A type outside the three cases, such as 3, grants nothing.
void AdsManager::GiveRewardsMine(int) {
  engine::Store& store = prefs::store(world());
  switch (rewardType) {
    case kRewardCoins:
      prefs::addInt(store, keys::kCoins, kRewardCoinsAmount);
      break;
    case kRewardSkipMode1:
      // The unlock is stored before the HUD is called, so it stands even when no HUD is live.
      prefs::addInt(store, keys::kUnlockLevelMode1, 1);
      moveOnToTheNextLevel();
      break;
    case kRewardSkipMode2:
      prefs::addInt(store, keys::kUnlockLevelMode2, 1);
      moveOnToTheNextLevel();
      break;
    default:
      break;
  }
}

void AdsManager::GiveReward() {
  GiveRewardsMine(0);
}

// The façade sits below the level HUD, so it reaches UIController.Instance by name through the
// type table, as a button would. A reward granted with no level loaded keeps its key and stops.
void AdsManager::moveOnToTheNextLevel() {
  const engine::TypeInfo* hud = world().types().find("UIController");
  engine::Component* live = hud ? hud->instance() : nullptr;
  if (!live) {
    world().log().info("AdsManager: no level HUD is live; the level skip is kept for later");
    return;
  }
  for (const char* operation : {"Next", "StartMovingTruck"}) {
    const engine::OpInfo* op = hud->op(operation);
    // An operation missing from the table is skipped and the other is still tried; the list's
    // order puts Next before StartMovingTruck.
    if (!op) continue;
    world().guard(live, operation, [&] { op->call(*live, {}); });
  }
}

// Has no gates of its own, not even isInitialized; whether an ad appears is left to
// AppopenManager.
void AdsManager::ShowAppOpen() {
  request("ShowAppOpen");
  AppopenManager::Instance(world()).ShowAdIfAvailable();
  world().log().info("AdsManager");
}

// Takes a plain int so that it can also be called by name through the type table. State 0 logs and
// offers the app-open ad; state 1 only logs.
void AdsManager::OnAppStateChanged(int state) {
  auto appState = static_cast<kits::AppState>(state);
  world().log().info(std::string("App State is ") + kits::appStateName(appState));
  if (appState == kits::AppState::Foreground) AppopenManager::Instance(world()).ShowAdIfAvailable();
}

}  // namespace game
