// What the stand-in backend answers and how long it takes: the status of each dependency check
// in turn (the last one repeats, so "3 3 0" is missing twice and then available for good) and
// the delay, in unscaled seconds, before an answer or the registration token arrives.
#pragma once

#include <string>
#include <vector>

#include "kits/common/setting_values.h"

namespace kits {

struct BackendSettings {
  std::vector<int> statuses{0};
  double delay = 0.25;

  // The status of check number `index` (0 first).
  int statusOfCheck(std::size_t index) const;
};

// The scenario keys `backend.status` (statuses separated by blanks) and `backend.delay`.
SettingOutcome applyBackendSetting(BackendSettings& settings, const std::string& key,
                                   const std::string& value, std::string& error);

}  // namespace kits
