// Where the stand-in remote configuration gets its values and how it behaves: the published
// values (a JSON file of parameter names and values) with any set on top of them, the folder
// that keeps the last activated values between runs, the fetch delay in unscaled seconds, a
// switch that makes the fetch fail, and the memory-pressure state, measured from the machine or
// forced.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "kits/common/setting_values.h"

namespace kits {

struct RemoteConfigSettings {
  // A JSON object of parameter names and values; empty: nothing is published.
  std::filesystem::path sourceFile;
  // Values on top of the published ones (the scenario's `remote.KEY`).
  std::map<std::string, std::string> overrides;
  // The data folder, where the last activated values are kept; empty keeps nothing.
  std::filesystem::path cacheDir;
  double fetchDelay = 1.0;
  bool failFetch = false;
  std::optional<int> forcedMemoryPressure;
  // Off: the state is 0 unless forced, so a loaded test machine changes no result.
  bool measureMemory = false;
};

// The scenario keys `remote.KEY`, `remote.delay`, `remote.fail` and `remote.memory`.
SettingOutcome applyRemoteConfigSetting(RemoteConfigSettings& settings, const std::string& key,
                                        const std::string& value, std::string& error);

}  // namespace kits
