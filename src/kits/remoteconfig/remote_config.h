// The remote-configuration kit as the game sees it: the configuration is fetched once the game
// starts and then activated; loaded-listeners hear of it (one added after the load is called at
// once, during the add); parameters are read as strings and 64-bit integers, with the app's
// defaults where the configuration has no value; and the device's memory-pressure state, which
// the ad code checks before every ad (0 normal, 1 approaching the limit, 2 critical).
// Found as the World's service `kits::RemoteConfig`.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/system.h"
#include "kits/common/listener_list.h"

namespace kits {

class RemoteConfig : public engine::System {
 public:
  using LoadedListener = std::function<void()>;

  virtual int memoryPressure() const = 0;
  virtual std::string getString(const std::string& key) const = 0;
  virtual int64_t getInt64(const std::string& key) const = 0;

  // The app's own values of parameters the configuration may lack.
  virtual void setDefaults(std::map<std::string, std::string> defaults) = 0;
  virtual ListenerId addLoadedListener(LoadedListener listener) = 0;
  virtual void removeLoadedListener(ListenerId id) = 0;
  virtual bool loaded() const = 0;
};

}  // namespace kits
