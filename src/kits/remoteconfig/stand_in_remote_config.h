// Our stand-in for the remote-configuration kit. On the first frame of a run it fetches the
// published values on its worker thread, after the fetch delay of unscaled time, and activates
// them on the main thread: loaded-listeners hear of it then, and the values are kept in the data
// folder. A fetch that fails (no network, a server that does not answer, a published file that
// cannot be read) activates the kept values instead; with none kept the configuration never
// loads in that run. A damaged cache file is ignored with a log line.
#pragma once

#include <chrono>
#include <optional>

#include "kits/common/background_worker.h"
#include "kits/remoteconfig/remote_config.h"
#include "kits/remoteconfig/remote_config_cache.h"
#include "kits/remoteconfig/remote_config_settings.h"

namespace engine {
class World;
}

namespace kits {

class StandInRemoteConfig : public RemoteConfig {
 public:
  explicit StandInRemoteConfig(RemoteConfigSettings settings = {});

  int memoryPressure() const override;
  std::string getString(const std::string& key) const override;
  int64_t getInt64(const std::string& key) const override;
  void setDefaults(std::map<std::string, std::string> defaults) override;
  ListenerId addLoadedListener(LoadedListener listener) override;
  void removeLoadedListener(ListenerId id) override;
  bool loaded() const override { return loaded_; }

  void onInput(engine::World& world) override;
  void onLateUpdate(engine::World& world) override;

  // Pins the memory-pressure state (0, 1 or 2).
  void setMemoryPressure(int state) { settings_.forcedMemoryPressure = state; }
  const RemoteConfigSettings& settings() const { return settings_; }
  // Settings apply to the next fetch, except the memory pressure, which applies at once.
  void setSettings(RemoteConfigSettings settings) { settings_ = std::move(settings); }
  SettingOutcome applySetting(const std::string& key, const std::string& value,
                              std::string& error) {
    return applyRemoteConfigSetting(settings_, key, value, error);
  }

  // A fresh start of the game: nothing is active, the listeners go, and the next frame fetches
  // again. What the data folder keeps stays.
  void restart();

 private:
  struct FetchOutcome {
    std::optional<RemoteValues> values;
    std::vector<std::pair<bool, std::string>> lines;  // (is an error, text)
  };

  void startFetch(engine::World& world);
  static FetchOutcome fetch(const RemoteConfigSettings& settings, bool online);
  void activate(engine::World& world, FetchOutcome outcome);
  int measuredPressure() const;

  RemoteConfigSettings settings_;
  BackgroundWorker worker_{"rigway-config"};
  bool fetchStarted_ = false;
  bool loaded_ = false;
  RemoteValues active_;
  RemoteValues defaults_;
  ListenerList<> listeners_;

  // Reading the machine's memory at every ad request would be wasteful; once a second will do.
  mutable std::optional<std::chrono::steady_clock::time_point> measuredAt_;
  mutable int measured_ = 0;
};

}  // namespace kits
