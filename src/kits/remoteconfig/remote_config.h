// The remote-configuration kit as the game sees it: parameters read as strings and 64-bit
// integers once the configuration has arrived, and the device's memory-pressure state, which the
// ad code checks before every ad (0 normal, 1 approaching the limit, 2 critical).
// Found as the World's service `kits::RemoteConfig`.
#pragma once

#include <cstdint>
#include <string>

namespace kits {

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  virtual int memoryPressure() const = 0;
  virtual std::string getString(const std::string& key) const = 0;
  virtual int64_t getInt64(const std::string& key) const = 0;
};

}  // namespace kits
