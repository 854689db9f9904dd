#include "kits/remoteconfig/stand_in_remote_config.h"

#include <charconv>

namespace kits {

std::string StandInRemoteConfig::getString(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

int64_t StandInRemoteConfig::getInt64(const std::string& key) const {
  std::string text = getString(key);
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Like the real kit, a value that is not a whole number reads as 0.
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace kits
