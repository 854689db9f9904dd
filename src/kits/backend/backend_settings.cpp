#include "kits/backend/backend_settings.h"

#include <algorithm>

namespace kits {

// The last status repeats once the list runs out: with "3 0", check 0 gives 3, and check 1 and
// later ones give 0.
int BackendSettings::statusOfCheck(std::size_t index) const {
  if (statuses.empty()) return 0;
  return statuses[std::min(index, statuses.size() - 1)];
}

SettingOutcome applyBackendSetting(BackendSettings& settings, const std::string& key,
                                   const std::string& value, std::string& error) {
  if (key == "backend.status") {
    // Parsed and checked in a local list, so a rejected value such as "0 9" leaves the previous
    // statuses in place.
    std::vector<int> statuses;
    if (!parseWholeList(value, statuses)) {
      error = "backend.status takes a status (0 to 7), or several separated by blanks";
      return SettingOutcome::Rejected;
    }
    for (int s : statuses)
      if (s < 0 || s > 7) {
        error = "backend.status: " + std::to_string(s) + " is not a status (0 to 7)";
        return SettingOutcome::Rejected;
      }
    settings.statuses = std::move(statuses);
    return SettingOutcome::Applied;
  }
  if (key == "backend.delay") {
    if (!parseSeconds(value, settings.delay)) {
      error = "backend.delay takes seconds (0 or more)";
      return SettingOutcome::Rejected;
    }
    return SettingOutcome::Applied;
  }
  return SettingOutcome::NotMine;
}

}  // namespace kits
