// The remote configuration's `config` keys for scripted play: `remote.KEY` (a parameter's
// published value), `remote.delay` (seconds before the fetch answers), `remote.fail` (the fetch
// fails) and `remote.memory` (pins the memory-pressure state). They shape the next fetch, so
// they belong before `launch`; the memory pressure applies at once.
#include <string>

#include "engine/core/world.h"
#include "engine/script/scenario_extensions.h"
#include "kits/remoteconfig/stand_in_remote_config.h"

namespace kits {
namespace {

std::string apply(engine::World& world, const std::string& key, const std::string& value) {
  auto* config = dynamic_cast<StandInRemoteConfig*>(world.service<RemoteConfig>());
  if (!config) return "this run has no stand-in remote configuration to set";
  std::string error;
  config->applySetting(key, value, error);
  return error;
}

}  // namespace
}  // namespace kits

RIGWAY_SCENARIO_SETTING_FAMILY("remote.*", kits::apply)
