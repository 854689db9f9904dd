// How the sandbox ad networks behave: how long a load takes in unscaled seconds, which share of
// the loads fill on each network, how long a rewarded video runs and what it rewards, and an
// identifier of the game for the fallback network that replaces the one in the game's settings.
#pragma once

#include <optional>
#include <string>

#include "kits/ads/ad_types.h"
#include "kits/common/setting_values.h"

namespace kits {

struct AdsSettings {
  double latency = 1.0;
  double fill = 1.0;
  double fallbackFill = 1.0;
  std::optional<std::string> fallbackGameId;
  double videoSeconds = 5.0;
  Reward reward{"Reward", 10};
};

// The scenario keys `ads.latency`, `ads.fill`, `ads.fallback.fill` and `ads.fallback.id`.
SettingOutcome applyAdsSetting(AdsSettings& settings, const std::string& key,
                               const std::string& value, std::string& error);

}  // namespace kits
