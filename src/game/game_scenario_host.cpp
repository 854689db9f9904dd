#include "game/game_scenario_host.h"

#include "engine/core/game_object.h"
#include "engine/device/device.h"
#include "engine/physics/rigidbody.h"
#include "engine/script/scenario_extensions.h"
#include "game/replay/replay_director.h"
#include "game/startup/ads_manager.h"
#include "kits/vehicle/route.h"
#include "kits/vehicle/route_autopilot.h"
#include "kits/vehicle/truck_controller.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {

namespace {

kits::TruckController* playerTruck(engine::World& world) {
  return kits::vehicleSettings(world).currentPlayer();
}

}  // namespace

bool GameScenarioHost::launch(int buildIndex, std::string& error) {
  driving_ = false;
  autopilot_ = false;
  // A scripted run's device opens no browser and ends no run; it records the addresses and the
  // quit for `expect opened` and `expect quit`, which count from each launch.
  if (auto* device = runtime_.world().service<engine::Device>()) device->forgetSession();
  if (!runtime_.launch(buildIndex)) {
    error = "scene " + std::to_string(buildIndex) + " could not be loaded (see the log)";
    return false;
  }
  return true;
}

void GameScenarioHost::setNetwork(bool reachable) {
  runtime_.device().forceNetwork(reachable);
}

bool GameScenarioHost::config(const std::string& key, const std::string&, std::string& error) {
  // Every key of the game and its kits is registered beside its own settings; the driver has
  // already tried them.
  std::string known;
  for (const auto& k : engine::ScenarioExtensions::settingKeys())
    known += (known.empty() ? "" : ", ") + k;
  error = "unknown setting '" + key + "' (known: " + known + ")";
  return false;
}

bool GameScenarioHost::drive(float throttle, float steer, float brake, std::string& error) {
  if (!playerTruck(runtime_.world())) {
    error = "there is no player truck to drive";
    return false;
  }
  if (autopilot_) autopilot(false, 0, error);
  driving_ = true;
  throttle_ = throttle;
  steer_ = steer;
  brake_ = brake;
  return true;
}

bool GameScenarioHost::autopilot(bool on, float speed, std::string& error) {
  engine::World& world = runtime_.world();
  kits::TruckController* truck = playerTruck(world);
  if (!on) {
    autopilot_ = false;
    if (truck) truck->clearAutopilot();
    return true;
  }
  if (!truck) {
    error = "there is no player truck to drive";
    return false;
  }
  if (!world.findFirst<kits::Route>()) {
    error = "the loaded scene has no active route";
    return false;
  }
  driving_ = false;
  truck->clearInputOverride();
  autopilot_ = true;
  autopilotSpeed_ = speed;
  autopilotTruck_.reset();
  keepAutopilot();
  return true;
}

// A new truck (a level loaded again) or a new route gets an autopilot of its own. The scene is
// searched for the route only when the one being driven is gone.
void GameScenarioHost::keepAutopilot() {
  engine::World& world = runtime_.world();
  kits::TruckController* truck = playerTruck(world);
  kits::Route* current = autopilotRoute_.get();
  if (truck && truck == autopilotTruck_.get() && truck->autopilot() && current &&
      current->gameObject().activeInHierarchy())
    return;
  kits::Route* route = world.findFirst<kits::Route>();
  if (!truck || !route) return;
  truck->setAutopilot(kits::RouteAutopilot::along(*route, autopilotSpeed_));
  autopilotTruck_ = truck;
  autopilotRoute_ = route;
}

bool GameScenarioHost::teleportPlayer(engine::Vec3 position, std::string& error) {
  kits::TruckController* truck = playerTruck(runtime_.world());
  if (!truck) {
    error = "there is no player truck to move";
    return false;
  }
  engine::GameObject& object = truck->gameObject();
  if (auto* replay = replayDirector(runtime_.world())) replay->noteTeleport(position);
  object.transform().setPosition(position);
  if (auto* body = object.getComponent<engine::Rigidbody>()) {
    body->setVelocity({});
    body->setAngularVelocity({});
  }
  return true;
}

std::vector<std::string> GameScenarioHost::adCalls() {
  AdsManager* ads = AdsManager::instance.get();
  return ads ? ads->requests() : std::vector<std::string>{};
}

void GameScenarioHost::clearAdCalls() {
  if (AdsManager* ads = AdsManager::instance.get()) ads->clearRequests();
}

bool GameScenarioHost::screenshot(const std::string& file, std::string& error) {
  if (!window_.screenshot) {
    error = "a headless run draws no picture";
    return false;
  }
  return window_.screenshot(file, error);
}

void GameScenarioHost::stepFrame(double dt) {
  // The drive command holds until changed; the truck it drives may have been swapped or
  // respawned since, so it is applied to whichever truck is the player's now.
  if (driving_)
    if (kits::TruckController* truck = playerTruck(runtime_.world()))
      truck->setInput(throttle_, steer_, brake_, false);
  if (autopilot_) keepAutopilot();
  if (window_.beforeStep) window_.beforeStep();
  runtime_.step(dt);
  if (window_.afterStep) window_.afterStep();
}

}  // namespace game
