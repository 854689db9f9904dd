// Our sandbox of the fallback ad network. Initialisation answers after the latency of the ads'
// settings and fails for an empty game identifier or without a network; a placement loads after
// the same latency and fills at the settings' fallback share. A shown placement is a test video
// on the AdStage with its countdown; closed after its end it completes, before it is skipped.
// Either way the placement has to be loaded again before it can show again.
#pragma once

#include <set>
#include <string>

#include "kits/ads/ad_stage.h"
#include "kits/ads/ads_settings.h"
#include "kits/ads/fallback_ad_network.h"
#include "kits/ads/fill_rate.h"
#include "kits/common/timed_answers.h"

namespace engine {
class World;
}

namespace kits {

class SandboxFallbackNetwork : public FallbackAdNetwork {
 public:
  // The settings are the primary sandbox's, which the two networks share.
  SandboxFallbackNetwork(engine::World& world, AdStage& stage, const AdsSettings& settings);

  void initialize(const std::string& gameId, bool testMode, FallbackInitListener listener) override;
  bool isInitialized() const override { return initialized_; }
  void load(const std::string& placement, FallbackLoadListener listener) override;
  void show(const std::string& placement, FallbackShowListener listener) override;

  void onLateUpdate(engine::World& world) override;

  bool ready(const std::string& placement) const { return ready_.count(placement) > 0; }
  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }
  void restart();

 private:
  // Answers after the latency, under the engine's guard.
  void post(std::function<void()> answer);
  void failShow(const FallbackShowListener& listener, const std::string& placement,
                FallbackError error, const std::string& message);

  engine::World& world_;
  AdStage& stage_;
  const AdsSettings& settings_;
  FillRate fill_;
  TimedAnswers answers_;
  std::set<std::string> ready_;
  std::string gameId_;
  bool testMode_ = false;
  bool initialized_ = false;
};

}  // namespace kits
