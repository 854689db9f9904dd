// Puts the game together: the log, the saved-state store, the device, the World with its
// engine services (input, audio, physics, widgets), every component type, and the scene
// catalogue. The executable, the scenario driver and the game's tests all start from here.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/data/asset_dir.h"
#include "engine/data/scene_catalogue.h"
#include "engine/log/log.h"

namespace engine {
class Renderer;
class Store;
class Device;
class Input;
class Audio;
}  // namespace engine

namespace game {

struct RuntimeOptions {
  // Found at run time beside the program unless given (see engine/data/asset_dir.h).
  std::filesystem::path assetDir = engine::defaultAssetDir();
  // Defaults to assetDir/scenes.
  std::filesystem::path sceneDir;
  // Where the store and the log file live; empty: the desktop's usual place.
  std::string dataDir;
  // Tests: keep the saved state in memory and write no files.
  bool memoryStore = false;
  bool offline = false;
  bool logToStderr = true;
  // A scenario drives the run: the kits start from neutral settings (nothing published by the
  // remote configuration, no memory pressure measured), so a result never depends on the
  // machine; the scenario's `config` lines set what it needs.
  bool scripted = false;
};

class GameRuntime {
 public:
  explicit GameRuntime(RuntimeOptions options = {});
  ~GameRuntime();

  // The picture's maker; headless runs get the null renderer. Give it before init.
  void setRenderer(std::unique_ptr<engine::Renderer> renderer);
  // False with `error` when the scene catalogue cannot be read.
  bool init(std::string& error);

  engine::Log& log() { return log_; }
  engine::World& world() { return *world_; }
  engine::Store& store();
  engine::Device& device();
  engine::Input& input();
  engine::Audio& audio();
  engine::SceneCatalogue& catalogue() { return *catalogue_; }
  const RuntimeOptions& options() const { return options_; }

  // Replaces whatever is loaded with the scene of that build index, now. A later launch is a
  // fresh start of the game, as if the player had closed it and opened it again: every object
  // goes, persistent ones too, and the kits start over; the saved game and the data folder stay.
  bool launch(int buildIndex);
  // One frame: clears the input's per-frame state, lets `feed` add this frame's events, steps.
  template <class Feed>
  void frame(double dt, Feed&& feed) {
    beginInput();
    feed();
    step(dt);
  }
  void frame(double dt) {
    frame(dt, [] {});
  }
  // Steps the world one frame of `dt` real seconds, the input already in. While a replay is
  // watched the frame takes the replay's own time instead, and a replay skipping to its end
  // runs a batch of frames without pictures first.
  void step(double dt);

 private:
  void beginInput();
  void addServices();
  void addKits();
  void restartKits();

  RuntimeOptions options_;
  engine::Log log_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::SceneCatalogue> catalogue_;
  std::unique_ptr<engine::Renderer> renderer_;
  bool launched_ = false;
};

}  // namespace game
