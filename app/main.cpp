// The rigway executable: windowed play, headless frames, scripted play (--scenario) and the scene
// check (--check-scenes). It only reads the command line and puts the pieces together; the game
// and the engine live in the libraries.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include <CLI/CLI.hpp>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_types.h"
#include "engine/core/world.h"
#include "engine/data/scene_catalogue.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/script/scenario_host.h"
#include "engine/script/scenario_runner.h"
#include "engine/store/data_dir.h"
#include "engine/store/store.h"
#include "engine/store/store_opener.h"
#include "engine/ui/ui_types.h"
#include "game/game_types.h"

namespace {

struct Options {
  bool headless = false;
  std::string scenario;
  std::string dataDir;
  double dt = engine::ScenarioRunner::kDefaultDt;
  int frames = 0;
  bool offline = false;
  bool checkScenes = false;
};

// A data folder of the run's own, removed when the run ends.
class TempDataDir {
 public:
  TempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rigway-run-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDataDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Stands in for game::GameRuntime until it is part of the build: the World with the store,
// input, audio and device, every component type, and the scene catalogue.
class Runtime {
 public:
  explicit Runtime(const Options& options) : device_(log_) {
    std::filesystem::path dataDir = engine::resolveDataDir(options.dataDir);
    if (options.offline) device_.forceNetwork(false);
    world_ = std::make_unique<engine::World>(log_);
    engine::registerAudioTypes(world_->types());
    engine::registerPhysicsTypes(world_->types());
    engine::registerRenderTypes(world_->types());
    engine::registerUiTypes(world_->types());
    game::registerGameTypes(world_->types());
    world_->addService<engine::Store>(engine::openStore(dataDir, log_));
    std::error_code ec;
    if (std::filesystem::is_directory(dataDir, ec)) log_.openFile(dataDir / "rigway.log");
    world_->addService(std::make_unique<engine::Input>());
    world_->addService(std::make_unique<engine::Audio>());
    world_->setService(&device_);
    auto& clips = world_->addService(std::make_unique<engine::AudioClips>());
    catalogue_ = std::make_unique<engine::SceneCatalogue>(engine::SceneLoadOptions{
        std::filesystem::path(RIGWAY_ASSET_DIR) / "scenes",
        [&clips](const std::string& path, std::string& error) { return clips.get(path, error); }});
  }

  bool init(std::string& error) {
    if (!catalogue_->load(error)) return false;
    world_->setSceneSource(catalogue_.get());
    return true;
  }
  engine::Log& log() { return log_; }
  engine::World& world() { return *world_; }
  engine::Device& device() { return device_; }
  engine::SceneCatalogue& catalogue() { return *catalogue_; }

 private:
  engine::Log log_;
  engine::Device device_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::SceneCatalogue> catalogue_;
};

// Stands in for game::GameScenarioHost: no truck and no ads until the game provides them.
class Host : public engine::ScenarioHost {
 public:
  explicit Host(Runtime& runtime) : runtime_(runtime) {}

  engine::World& world() override { return runtime_.world(); }
  bool launch(int buildIndex, std::string& error) override {
    if (runtime_.world().loadSceneNow(buildIndex)) return true;
    error = "scene " + std::to_string(buildIndex) + " did not load (see the log)";
    return false;
  }
  void setNetwork(bool reachable) override { runtime_.device().forceNetwork(reachable); }
  bool config(const std::string& key, const std::string&, std::string& error) override {
    error = "no kit setting " + key + " in this build";
    return false;
  }
  bool drive(float, float, float, std::string& error) override {
    error = "no player truck in this build";
    return false;
  }
  bool teleportPlayer(engine::Vec3, std::string& error) override {
    error = "no player truck in this build";
    return false;
  }
  std::vector<std::string> adCalls() override { return {}; }
  void clearAdCalls() override {}
  bool windowed() const override { return false; }
  bool screenshot(const std::string&, std::string& error) override {
    error = "no window";
    return false;
  }
  void stepFrame(double dt) override { runtime_.world().step(dt); }

 private:
  Runtime& runtime_;
};

// The seam for windowed play; the window, renderer and audio device are wired here later.
int runWindowed(const Options&) {
  std::cerr << "windowed play is not built yet\n";
  return 1;
}

int checkScenes(Runtime& runtime) {
  std::string error;
  if (!runtime.init(error) || !runtime.catalogue().checkAll(runtime.world(), error)) {
    std::cerr << error << "\n";
    return 1;
  }
  std::cout << "scenes: " << runtime.catalogue().sceneCount() << " checked, all valid\n";
  return 0;
}

int runScenario(Runtime& runtime, const Options& options) {
  std::string error;
  // Without a catalogue a scenario can still run what needs no scene.
  if (!runtime.init(error)) runtime.log().error(error);
  Host host(runtime);
  engine::ScenarioRunner runner(host, std::cout, options.dt);
  return runner.runFile(options.scenario).exitCode;
}

int runHeadlessFrames(Runtime& runtime, const Options& options) {
  runtime.world().newEmptyScene(0, "empty");
  auto* input = runtime.world().service<engine::Input>();
  for (int i = 0; i < options.frames; ++i) {
    input->beginFrame();
    runtime.world().step(options.dt);
  }
  return 0;
}

int run(Options options) {
  std::optional<TempDataDir> temp;
  // A scenario run or a scene check must not touch the player's saved game.
  if ((!options.scenario.empty() || options.checkScenes) && options.dataDir.empty()) {
    temp.emplace();
    if (temp->path().empty()) {
      std::cerr << "cannot make a temporary data folder\n";
      return 1;
    }
    options.dataDir = temp->path();
  }
  Runtime runtime(options);
  if (options.checkScenes) return checkScenes(runtime);
  if (!options.headless) return runWindowed(options);
  if (!options.scenario.empty()) return runScenario(runtime, options);
  return runHeadlessFrames(runtime, options);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Rigway: drive the truck from the start to the finish before the clock runs out."};
  Options options;
  app.add_flag("--headless", options.headless, "run without a window");
  app.add_option("--scenario", options.scenario, "play a scenario file and report its checks");
  app.add_option("--data-dir", options.dataDir, "where the saved game and the log live");
  app.add_option("--dt", options.dt, "fixed frame time in seconds for headless runs")
      ->check(CLI::Range(1e-4, 1.0 / 3.0));
  app.add_option("--frames", options.frames, "run this many frames and exit")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--offline", options.offline, "behave as if the network were unreachable");
  app.add_flag("--check-scenes", options.checkScenes, "validate every scene and exit");
  app.set_version_flag("--version", std::string("rigway ") + RIGWAY_VERSION);
  CLI11_PARSE(app, argc, argv);
  return run(options);
}
