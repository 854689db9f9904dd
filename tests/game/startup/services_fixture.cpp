#include "game/startup/services_fixture.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/startup/ads_manager.h"
#include "game/startup/firebase_initialize.h"
#include "game/startup/initialize_ads_manager.h"
#include "game/startup/no_internet_notice.h"
#include "game/startup/push_message_handler.h"
#include "game/startup/splash_screen.h"
#include "game/startup/use_of_remote_config.h"

namespace game_test {

ServicesTest::ServicesTest() {
  // The device opens nothing: it notes what it was asked to.
  device = &world->addService(
      std::make_unique<engine::Device>(log, [this](const std::vector<std::string>& argv) {
        // The last argument is the address to open. Returning true tells the caller that the
        // opening worked.
        opened.push_back(argv.back());
        return true;
      }));
  // Makes the tests independent of the network of the machine they run on; a test goes offline by
  // forcing it to false.
  device->forceNetwork(true);
  world->addService(std::make_unique<engine::UiSystem>());
  kits::RemoteConfigSettings remoteSettings;
  remoteSettings.fetchDelay = kFetchDelay;
  auto remoteOwned = std::make_unique<kits::StandInRemoteConfig>(remoteSettings);
  // The pointer is taken before the move gives the object to the world, and stays valid as long as
  // the world keeps the service. It has the concrete type, while the world lists the service under
  // its interface; the backend and the networks follow the same pattern.
  remote = remoteOwned.get();
  world->addService<kits::RemoteConfig>(std::move(remoteOwned));
  auto backendOwned =
      std::make_unique<kits::StandInBackend>(*world, kits::BackendSettings{{0}, kBackendDelay});
  backend = backendOwned.get();
  world->addService<kits::AppBackend>(std::move(backendOwned));
  stage = &world->addService(std::make_unique<kits::AdStage>(*world));
  kits::AdsSettings adsSettings;
  adsSettings.latency = kAdLatency;
  auto primary = std::make_unique<kits::SandboxAdNetwork>(*world, *stage, adsSettings);
  network = primary.get();
  // Built after the primary network because it takes that network's settings. Both share one
  // stage, so showing() answers for whichever of them has an ad up.
  auto fallbackOwned =
      std::make_unique<kits::SandboxFallbackNetwork>(*world, *stage, network->settings());
  fallback = fallbackOwned.get();
  world->addService<kits::PrimaryAdNetwork>(std::move(primary));
  world->addService<kits::FallbackAdNetwork>(std::move(fallbackOwned));
}

std::map<std::string, std::string> ServicesTest::allSwitchesOn() {
  return {{"RemoteSmallBanner", "Yes"}, {"RemoteSmallMidBanner", "Yes"},
          {"RemoteRecBanner", "Yes"},   {"RemoteAdaptiveBanner", "Yes"},
          {"RemoteInterstital", "Yes"}, {"LevelCompleteAdCount", "2"}};
}

void ServicesTest::publish(std::map<std::string, std::string> values) {
  // Starts from the current settings, so the fetch delay is kept. The overrides are replaced as a
  // whole: a second call drops the values of the first.
  kits::RemoteConfigSettings s = remote->settings();
  s.overrides = std::move(values);
  remote->setSettings(s);
}

void ServicesTest::bringUpAds(std::map<std::string, std::string> values) {
  publish(std::move(values));
  // With consent already stored the splash does not stop to ask for it, and the wait below is
  // enough.
  store->setString("PrivacyAccepted", "yes");
  launch(kSplashScene);
  // The fetch, the hand-over's 1 s, and the first loads.
  runFor(kFetchDelay + 1 + kAdLatency + 0.1);
}

game::AdsManager& ServicesTest::facade() {
  return game::AdsManager::Instance(*world);
}

// The tests' own ad units and places, so that a test can tell a value the hand-over passed on
// from one the façade had already.
void ServicesTest::sceneLoaded(int buildIndex) {
  // The other scenes are left alone; a splash without a hand-over stops the test here with a clear
  // message instead of a null pointer.
  if (buildIndex != kSplashScene) return;
  auto* handOver = world->findFirst<game::InitializeAdsManager>(true);
  if (!handOver) throw std::runtime_error("the splash scene has no InitializeAdsManager");
  handOver->SmallBannerID = "unit-small";
  handOver->SmallBannerPosition = 1;
  handOver->RemoteSmallBannerID = "unit-second";
  handOver->AdaptiveBannerID = "unit-adaptive";
  handOver->RectBannerID = "unit-rect";
  handOver->RectBannerPosition = 4;
  handOver->InterstitialID = "unit-inter";
  handOver->RewardedID = "unit-rewarded";
  handOver->FallbackGameID = "game-1";
  handOver->AppOpenID = "unit-appopen";
}

}  // namespace game_test
