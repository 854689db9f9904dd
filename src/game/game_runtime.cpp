#include "game/game_runtime.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clips.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "engine/physics/physics_world.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/store/data_dir.h"
#include "engine/store/memory_store.h"
#include "engine/store/store_opener.h"
#include "engine/store/store_switch.h"
#include "engine/ui/ui_system.h"
#include "game/controls/game_actions.h"
#include "game/replay/replay_director.h"
#include "game/settings/outside_pages.h"
#include "kits/ads/ad_stage.h"
#include "kits/ads/sandbox_ad_network.h"
#include "kits/ads/sandbox_fallback_network.h"
#include "kits/backend/stand_in_backend.h"
#include "kits/remoteconfig/stand_in_remote_config.h"

namespace game {

namespace {
// What a scripted run's device says it started: a pretend child, never waited for.
constexpr long kScriptedChild = 1;
}  // namespace

GameRuntime::GameRuntime(RuntimeOptions options) : options_(std::move(options)) {
  if (options_.sceneDir.empty()) options_.sceneDir = options_.assetDir / "scenes";
  log_.setStderr(options_.logToStderr);
  world_ = std::make_unique<engine::World>(log_);
}

GameRuntime::~GameRuntime() {
  // The world goes first: its components still talk to the services while they are torn down.
  world_.reset();
}

void GameRuntime::setRenderer(std::unique_ptr<engine::Renderer> renderer) {
  renderer_ = std::move(renderer);
}

bool GameRuntime::init(std::string& error) {
  addServices();
  engine::SceneLoadOptions load;
  load.sceneRoot = options_.sceneDir;
  engine::AudioClips* clips = world_->service<engine::AudioClips>();
  load.loadClip = [clips](const std::string& path, std::string& err) {
    return clips->get(path, err);
  };
  catalogue_ = std::make_unique<engine::SceneCatalogue>(load);
  if (!catalogue_->load(error)) return false;
  world_->setSceneSource(catalogue_.get());
  return true;
}

void GameRuntime::addServices() {
  // Behind a switch, so that a replay can be watched against a copy of the saved game.
  if (options_.memoryStore) {
    world_->addService<engine::Store>(
        std::make_unique<engine::StoreSwitch>(std::make_unique<engine::MemoryStore>()));
  } else {
    auto dir = engine::resolveDataDir(options_.dataDir);
    world_->addService<engine::Store>(
        std::make_unique<engine::StoreSwitch>(engine::openStore(dir, log_)));
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) log_.openFile(dir / "rigway.log");
  }
  // A scripted run never starts a browser: the device says what it would open, and opens nothing.
  auto& device = world_->addService(
      options_.scripted ? std::make_unique<engine::Device>(
                              log_, [](const std::vector<std::string>&) { return kScriptedChild; })
                        : std::make_unique<engine::Device>(log_));
  if (options_.offline) device.forceNetwork(false);
  world_->addService(std::make_unique<engine::Input>());
  defineAllActions(world_->addService(std::make_unique<engine::InputActions>()), &log_);
  loadBindings(*world_);
  world_->addService(std::make_unique<engine::AudioClips>(options_.assetDir));
  world_->addService(std::make_unique<engine::Audio>());
  world_->addService(std::make_unique<engine::PhysicsWorld>());
  world_->addService(std::make_unique<engine::UiSystem>());
  world_->addService(std::make_unique<OutsidePages>(
      OutsidePages::load(options_.assetDir / OutsidePages::kFileName, log_)));
  addKits();
  if (!renderer_) renderer_ = std::make_unique<engine::NullRenderer>();
  renderer_->setAssetRoot(options_.assetDir);
  world_->addService(std::make_unique<engine::RenderSystem>(std::move(renderer_)));
  // Last, so that it sees each frame's clicks after the widgets have made them.
  world_->addService(std::make_unique<ReplayDirector>(
      *world_,
      options_.memoryStore ? std::filesystem::path() : engine::resolveDataDir(options_.dataDir)));
}

engine::Store& GameRuntime::store() {
  return *world_->service<engine::Store>();
}
engine::Device& GameRuntime::device() {
  return *world_->service<engine::Device>();
}
engine::Input& GameRuntime::input() {
  return *world_->service<engine::Input>();
}
engine::Audio& GameRuntime::audio() {
  return *world_->service<engine::Audio>();
}

// The stand-ins of the phone kits. The remote configuration keeps its last good values in the
// data folder; the published ones are a file of the game's assets, except in scripted runs.
void GameRuntime::addKits() {
  kits::RemoteConfigSettings remote;
  if (!options_.memoryStore) remote.cacheDir = engine::resolveDataDir(options_.dataDir);
  if (!options_.scripted) {
    remote.sourceFile = options_.assetDir / "config" / "remote_config.json";
    remote.measureMemory = true;
  }
  world_->addService<kits::RemoteConfig>(std::make_unique<kits::StandInRemoteConfig>(remote));
  world_->addService<kits::AppBackend>(std::make_unique<kits::StandInBackend>(*world_));
  auto& stage = world_->addService(std::make_unique<kits::AdStage>(*world_));
  auto primary = std::make_unique<kits::SandboxAdNetwork>(*world_, stage);
  auto fallback =
      std::make_unique<kits::SandboxFallbackNetwork>(*world_, stage, primary->settings());
  world_->addService<kits::PrimaryAdNetwork>(std::move(primary));
  world_->addService<kits::FallbackAdNetwork>(std::move(fallback));
  // The window going out of focus or being minimised is the phone's app going to the
  // background; coming back is its return to the foreground.
  engine::World* world = world_.get();
  input().addFocusListener([world](bool focused) {
    auto* ads = dynamic_cast<kits::SandboxAdNetwork*>(world->service<kits::PrimaryAdNetwork>());
    if (ads) ads->notifyAppState(focused ? kits::AppState::Foreground : kits::AppState::Background);
  });
}

void GameRuntime::restartKits() {
  if (auto* remote =
          dynamic_cast<kits::StandInRemoteConfig*>(world_->service<kits::RemoteConfig>()))
    remote->restart();
  if (auto* backend = dynamic_cast<kits::StandInBackend*>(world_->service<kits::AppBackend>()))
    backend->restart();
  if (auto* stage = world_->service<kits::AdStage>()) stage->restart();
  if (auto* ads = dynamic_cast<kits::SandboxAdNetwork*>(world_->service<kits::PrimaryAdNetwork>()))
    ads->restart();
  if (auto* fallback =
          dynamic_cast<kits::SandboxFallbackNetwork*>(world_->service<kits::FallbackAdNetwork>()))
    fallback->restart();
}

bool GameRuntime::launch(int buildIndex) {
  if (launched_) {
    world_->restart();
    restartKits();
    audio().setMasterVolume(1);
  }
  input().clearRumbles();
  // A fresh start reads the player's controls again, as the game does when it is opened.
  loadBindings(*world_);
  launched_ = true;
  return world_->loadSceneNow(buildIndex);
}

void GameRuntime::step(double dt) {
  ReplayDirector* replay = replayDirector(*world_);
  if (replay && replay->skipping()) {
    world_->setRenderSkipped(true);
    for (int i = 0; i < ReplayDirector::kSkipBatch && replay->skipping(); ++i) {
      world_->step(replay->frameTime(dt));
      beginInput();
    }
    world_->setRenderSkipped(false);
  }
  world_->step(replay ? replay->frameTime(dt) : dt);
}

void GameRuntime::beginInput() {
  input().beginFrame();
}

}  // namespace game
