/*
 * Fetches named string values on a worker thread and answers lookups from them. onInput starts one
 * fetch per run; the job's result comes back as a closure that calls activate, and onLateUpdate
 * pumps the worker so that this can happen. Activation fills active_ and sets loaded_, and until
 * then lookups are answered from defaults_. The memory-pressure reading stands apart and needs no
 * fetch.
 */
#include "kits/remoteconfig/stand_in_remote_config.h"

#include <charconv>

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "kits/remoteconfig/memory_pressure.h"

namespace kits {

StandInRemoteConfig::StandInRemoteConfig(RemoteConfigSettings settings)
    : settings_(std::move(settings)) {}

// A forced state wins over measuring, and with neither the answer is 0.
int StandInRemoteConfig::memoryPressure() const {
  if (settings_.forcedMemoryPressure) return *settings_.forcedMemoryPressure;
  return settings_.measureMemory ? measuredPressure() : 0;
}

// Keeps the last reading for a second, measured on the steady clock so that a change of the wall
// clock cannot stretch or cut it. A failed read counts as 0 and is kept just as long.
int StandInRemoteConfig::measuredPressure() const {
  auto now = std::chrono::steady_clock::now();
  if (!measuredAt_ || now - *measuredAt_ >= std::chrono::seconds(1)) {
    auto info = readMemoryInfo();
    measured_ = info ? memoryPressureOf(*info) : 0;
    measuredAt_ = now;
  }
  return measured_;
}

// Fetched values come first, then the defaults, so a key the fetch did not bring still finds its
// default after the load. A key in neither gives an empty string.
std::string StandInRemoteConfig::getString(const std::string& key) const {
  if (loaded_)
    if (auto it = active_.find(key); it != active_.end()) return it->second;
  auto it = defaults_.find(key);
  return it == defaults_.end() ? std::string() : it->second;
}

int64_t StandInRemoteConfig::getInt64(const std::string& key) const {
  std::string text = getString(key);
  int64_t value = 0;
  // Both the error code and the end position matter: "12.5" parses as 12 without an error but
  // stops at the dot. Empty text and numbers too large for 64 bits come back as errors.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Like the real kit, a value that is not a whole number reads as 0.
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

// Replaces the whole set; defaults from an earlier call are not merged in.
void StandInRemoteConfig::setDefaults(std::map<std::string, std::string> defaults) {
  defaults_ = std::move(defaults);
}

ListenerId StandInRemoteConfig::addLoadedListener(LoadedListener listener) {
  ListenerId id = listeners_.add(listener);
  // A listener that comes after the load hears of it at once, during the add.
  if (loaded_) listener();
  return id;
}

void StandInRemoteConfig::removeLoadedListener(ListenerId id) {
  listeners_.remove(id);
}

void StandInRemoteConfig::onInput(engine::World& world) {
  if (!fetchStarted_) startFetch(world);
}

// Must use the same unscaled clock as releaseAt in startFetch, or the delay would be measured
// against another time.
void StandInRemoteConfig::onLateUpdate(engine::World& world) {
  worker_.pump(world.clock().unscaledTime);
}

// Everything the job needs from the world is read here, before it is posted. A world without a
// device service counts as online.
void StandInRemoteConfig::startFetch(engine::World& world) {
  fetchStarted_ = true;
  auto* device = world.service<engine::Device>();
  bool online = !device || device->networkReachable();
  // The job gets its own copy, so setSettings can change settings_ while a fetch is under way
  // without touching what the worker reads.
  RemoteConfigSettings settings = settings_;
  double releaseAt = world.clock().unscaledTime + settings.fetchDelay;
  worker_.post(releaseAt, [this, &world, settings, online]() -> std::function<void()> {
    // The closure's captures are const when it runs, but through the shared pointer the outcome
    // can still be moved out. That empties it, so the closure is good for one run.
    auto outcome = std::make_shared<FetchOutcome>(fetch(settings, online));
    return [this, &world, outcome] { activate(world, std::move(*outcome)); };
  });
}

// Runs on the worker thread: only the settings copy and the files are touched here; what is to
// be logged goes back with the outcome, so the log keeps the game loop's order.
StandInRemoteConfig::FetchOutcome StandInRemoteConfig::fetch(const RemoteConfigSettings& settings,
                                                             bool online) {
  FetchOutcome out;
  RemoteConfigCache cache(settings.cacheDir);
  // Stays empty as long as the fetch is succeeding; any text here sends the flow on to the cache
  // below and ends up in the log line.
  std::string failure;
  if (!online)
    failure = "no network";
  else if (settings.failFetch)
    failure = "the server did not answer";
  if (failure.empty()) {
    RemoteValues values;
    std::string problem;
    if (!settings.sourceFile.empty()) {
      auto published = readRemoteValuesFile(settings.sourceFile, problem);
      if (published)
        values = std::move(*published);
      else
        failure = "the published values in " + settings.sourceFile.string() + " are " + problem;
    }
    if (failure.empty()) {
      // Overrides go in after the published file, so they win for a name both have. Without a
      // source file they are the only values.
      for (const auto& [name, value] : settings.overrides)
        values[name] = value;
      // A failed write costs only the kept copy: the values are still returned and activated.
      if (!cache.write(values, problem))
        out.lines.emplace_back(true, "Remote configuration: could not keep the values: " + problem);
      out.lines.emplace_back(false, "Remote configuration fetched and activated (" +
                                        std::to_string(values.size()) + " parameters)");
      out.values = std::move(values);
      return out;
    }
  }
  // Reached after any failure. The cache is read only here, so a successful fetch never mixes in
  // older values.
  std::string problem;
  out.values = cache.read(problem);
  if (!problem.empty())
    out.lines.emplace_back(true, "Remote configuration: ignoring the damaged cache " +
                                     cache.file().string() + ": " + problem);
  if (out.values)
    out.lines.emplace_back(
        false, "Remote configuration fetch failed (" + failure + "); the cached values are active");
  else
    out.lines.emplace_back(true, "Remote configuration fetch failed (" + failure +
                                     ") and nothing is cached: the configuration is not loaded");
  return out;
}

// Logs the lines gathered by the worker first, so a fetch that brought no values is still
// reported.
void StandInRemoteConfig::activate(engine::World& world, FetchOutcome outcome) {
  for (const auto& [isError, text] : outcome.lines) {
    if (isError)
      world.log().error(text);
    else
      world.log().info(text);
  }
  // With neither fetched nor cached values loaded_ stays false, listeners are not called and
  // lookups go on using the defaults.
  if (!outcome.values) return;
  // The values and the flag are set before the listeners run, because a listener may call
  // getString at once and should see the new values.
  active_ = std::move(*outcome.values);
  loaded_ = true;
  listeners_.each([&](const LoadedListener& listener) {
    world.guard(nullptr, "a remote-configuration listener", [&] { listener(); });
  });
}

// Clearing fetchStarted_ is what lets the next onInput post a new fetch. The defaults go too, so
// they must be set again; settings_ stays, with any forced memory pressure.
void StandInRemoteConfig::restart() {
  worker_.cancelAll();
  fetchStarted_ = false;
  loaded_ = false;
  active_.clear();
  defaults_.clear();
  listeners_.clear();
}

}  // namespace kits
