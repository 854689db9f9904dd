// Our stand-in for the remote-configuration kit: values come from what the set-up (a JSON file,
// a test, the scenario driver) puts in; the memory pressure is normal unless told otherwise.
#pragma once

#include <map>
#include <string>

#include "kits/remoteconfig/remote_config.h"

namespace kits {

class StandInRemoteConfig : public RemoteConfig {
 public:
  int memoryPressure() const override { return memoryPressure_; }
  std::string getString(const std::string& key) const override;
  int64_t getInt64(const std::string& key) const override;

  void setMemoryPressure(int state) { memoryPressure_ = state; }
  void setValue(const std::string& key, const std::string& value) { values_[key] = value; }

 private:
  int memoryPressure_ = 0;
  std::map<std::string, std::string> values_;
};

}  // namespace kits
