// The game's test world with the stand-in kits behind it (remote configuration, backend, both
// sandbox ad networks with their screen). The shipped splash scene carries the start-up
// services: the splash, the backend check with the push messages, the hand-over to the ad façade
// and the launch counter; the hand-over is given the tests' own ad units when it loads. Kit
// delays are short so that tests run in few frames.
#pragma once

#include <map>
#include <string>

#include "game/support/game_fixture.h"
#include "kits/ads/ad_stage.h"
#include "kits/ads/sandbox_ad_network.h"
#include "kits/ads/sandbox_fallback_network.h"
#include "kits/backend/stand_in_backend.h"
#include "kits/remoteconfig/stand_in_remote_config.h"

namespace game {
class AdsManager;
class InitializeAdsManager;
}  // namespace game

namespace game_test {

class ServicesTest : public GameTest {
 protected:
  static constexpr double kFetchDelay = 0.5;
  static constexpr double kAdLatency = 0.5;
  static constexpr double kBackendDelay = 0.2;

  ServicesTest();

  // Every remote switch "Yes", the count 2.
  static std::map<std::string, std::string> allSwitchesOn();
  // What the remote configuration publishes at its next fetch.
  void publish(std::map<std::string, std::string> values);

  // Launches the splash with consent given at an earlier launch and runs until the façade has
  // been handed its settings and its first ads have loaded.
  void bringUpAds(std::map<std::string, std::string> values = allSwitchesOn());
  game::AdsManager& facade();
  std::size_t logCount(std::string_view text) const { return log.countContaining(text); }
  // URLs the device was asked to open.
  std::vector<std::string> opened;

  kits::StandInRemoteConfig* remote = nullptr;
  kits::StandInBackend* backend = nullptr;
  kits::AdStage* stage = nullptr;
  kits::SandboxAdNetwork* network = nullptr;
  kits::SandboxFallbackNetwork* fallback = nullptr;

 protected:
  void sceneLoaded(int buildIndex) override;
};

}  // namespace game_test
