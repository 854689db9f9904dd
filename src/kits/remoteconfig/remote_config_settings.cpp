/*
 * Applies one "remote." key to the settings: three reserved names control the fetch and the memory
 * state, and other names become parameter overrides.
 */
#include "kits/remoteconfig/remote_config_settings.h"

namespace kits {

SettingOutcome applyRemoteConfigSetting(RemoteConfigSettings& settings, const std::string& key,
                                        const std::string& value, std::string& error) {
  static const std::string prefix = "remote.";
  // Searching backwards from position 0 can match only at the very start of the key.
  if (key.rfind(prefix, 0) != 0) return SettingOutcome::NotMine;
  std::string name = key.substr(prefix.size());
  if (name == "delay") {
    if (parseSeconds(value, settings.fetchDelay)) return SettingOutcome::Applied;
    error = "remote.delay takes seconds (0 or more)";
    return SettingOutcome::Rejected;
  }
  if (name == "fail") {
    if (parseFlag(value, settings.failFetch)) return SettingOutcome::Applied;
    error = "remote.fail takes true or false";
    return SettingOutcome::Rejected;
  }
  if (name == "memory") {
    int state = 0;
    // The number goes to a local first, so a 3 is refused without disturbing a state forced
    // earlier.
    if (parseWhole(value, state) && state >= 0 && state <= 2) {
      settings.forcedMemoryPressure = state;
      return SettingOutcome::Applied;
    }
    error = "remote.memory takes a memory-pressure state: 0, 1 or 2";
    return SettingOutcome::Rejected;
  }
  if (name.empty()) {
    error = "remote. needs a parameter name (remote.KEY)";
    return SettingOutcome::Rejected;
  }
  // The text is stored unchecked and replaces an earlier value: "remote.speed" with 5 sets speed
  // to "5".
  settings.overrides[name] = value;
  return SettingOutcome::Applied;
}

}  // namespace kits
