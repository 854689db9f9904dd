/*
 * Applies one textual setting to the ad networks' settings. The outcome separates a bad value,
 * which also fills in the error text, from a key that belongs to someone else, which leaves the
 * error alone.
 */
#include "kits/ads/ads_settings.h"

namespace kits {

SettingOutcome applyAdsSetting(AdsSettings& settings, const std::string& key,
                               const std::string& value, std::string& error) {
  if (key == "ads.latency") {
    if (parseSeconds(value, settings.latency)) return SettingOutcome::Applied;
    error = "ads.latency takes seconds (0 or more)";
    return SettingOutcome::Rejected;
  }
  if (key == "ads.fill" || key == "ads.fallback.fill") {
    // A reference, so the parser writes straight into the field the key stands for.
    double& share = key == "ads.fill" ? settings.fill : settings.fallbackFill;
    if (parseFraction(value, share)) return SettingOutcome::Applied;
    error = key + " takes a share of loads from 0 to 1";
    return SettingOutcome::Rejected;
  }
  if (key == "ads.fallback.id") {
    settings.fallbackGameId = value;
    return SettingOutcome::Applied;
  }
  return SettingOutcome::NotMine;
}

}  // namespace kits
