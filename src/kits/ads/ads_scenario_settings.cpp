// The sandbox ad networks' `config` keys for scripted play: `ads.latency` (seconds before a load
// answers), `ads.fill` and `ads.fallback.fill` (the share of loads that fill, 0 to 1) and
// `ads.fallback.id` (the fallback network's identifier of the game; empty leaves that network
// uninitialised).
#include <string>

#include "engine/core/world.h"
#include "engine/script/scenario_extensions.h"
#include "kits/ads/sandbox_ad_network.h"

namespace kits {
namespace {

std::string apply(engine::World& world, const std::string& key, const std::string& value) {
  auto* network = dynamic_cast<SandboxAdNetwork*>(world.service<PrimaryAdNetwork>());
  if (!network) return "this run has no sandbox ad network to set";
  std::string error;
  applyAdsSetting(network->settings(), key, value, error);
  return error;
}

std::string setLatency(engine::World& world, const std::string& value) {
  return apply(world, "ads.latency", value);
}
std::string setFill(engine::World& world, const std::string& value) {
  return apply(world, "ads.fill", value);
}
std::string setFallbackFill(engine::World& world, const std::string& value) {
  return apply(world, "ads.fallback.fill", value);
}
std::string setFallbackId(engine::World& world, const std::string& value) {
  return apply(world, "ads.fallback.id", value);
}

}  // namespace
}  // namespace kits

RIGWAY_SCENARIO_SETTING("ads.latency", kits::setLatency)
RIGWAY_SCENARIO_SETTING("ads.fill", kits::setFill)
RIGWAY_SCENARIO_SETTING("ads.fallback.fill", kits::setFallbackFill)
RIGWAY_SCENARIO_SETTING("ads.fallback.id", kits::setFallbackId)
