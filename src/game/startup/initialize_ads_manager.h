// The hand-over to the ad façade. It waits until the remote configuration has loaded, then 1 s
// of game time later copies its settings (the ad units and banner positions of the scene) and the
// remote switches into the façade and initialises it, and hides every banner. A load reported
// again while it is enabled runs the hand-over again, which copies the values anew; the
// initialisation itself happens once.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/data/type_builder.h"
#include "kits/common/listener_list.h"

namespace game {

class InitializeAdsManager : public engine::Component {
  RIGWAY_COMPONENT(InitializeAdsManager)
 public:
  static void describe(engine::TypeBuilder<InitializeAdsManager>& t);

  // What the game takes a parameter missing from the remote configuration to be: every switch
  // off, one ad per level completion.
  static constexpr const char* kSwitchDefault = "No";
  static constexpr int64_t kLevelCompleteAdCountDefault = 1;
  static constexpr double kHandOverDelay = 1;

  std::string SmallBannerID;
  int SmallBannerPosition = 0;
  std::string RemoteSmallBannerID;
  int RemoteSmallBannerPosition = 0;
  std::string AdaptiveBannerID;
  int AdaptiveBannerPosition = 0;
  std::string RectBannerID;
  int RectBannerPosition = 0;
  std::string InterstitialID;
  std::string RewardedID;
  // The fallback network's identifier of the game.
  std::string FallbackGameID;
  std::string AppOpenID;

  void OnEnable() override;
  void OnDisable() override;
  void OnRemoteConfigLoad();
  void Start111();

 private:
  kits::ListenerId listener_ = 0;
};

}  // namespace game
