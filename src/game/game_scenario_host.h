// The game's side of scripted play: starts scenes, drives and moves the player's truck, reads
// the ad façade's requests, and sets the kits' settings that a scenario file names.
#pragma once

#include <functional>

#include "engine/core/live.h"
#include "engine/script/scenario_host.h"
#include "game/game_runtime.h"

namespace kits {
class Route;
class TruckController;
}  // namespace kits

namespace game {

class GameScenarioHost : public engine::ScenarioHost {
 public:
  // What a run in a window adds around each frame: keeping the window alive, showing the frame,
  // and taking pictures of it.
  struct WindowHooks {
    std::function<void()> beforeStep;
    std::function<void()> afterStep;
    std::function<bool(const std::string& file, std::string& error)> screenshot;
    std::function<bool()> closed;
  };

  explicit GameScenarioHost(GameRuntime& runtime) : runtime_(runtime) {}
  void setWindow(WindowHooks hooks) { window_ = std::move(hooks); }

  engine::World& world() override { return runtime_.world(); }
  bool launch(int buildIndex, std::string& error) override;
  void setNetwork(bool reachable) override;
  bool config(const std::string& key, const std::string& value, std::string& error) override;
  bool drive(float throttle, float steer, float brake, std::string& error) override;
  // The player truck follows the active level's route, at `speed` m/s where the route asks for
  // no speed of its own (0: the route's cruising speed), until turned off or `drive` takes the
  // wheel back. It carries over to the truck of a level loaded later.
  bool autopilot(bool on, float speed, std::string& error);
  bool teleportPlayer(engine::Vec3 position, std::string& error) override;
  std::vector<std::string> adCalls() override;
  void clearAdCalls() override;
  bool windowed() const override { return static_cast<bool>(window_.screenshot); }
  bool closed() const override { return window_.closed && window_.closed(); }
  bool screenshot(const std::string& file, std::string& error) override;
  void stepFrame(double dt) override;

 private:
  GameRuntime& runtime_;
  WindowHooks window_;
  void keepAutopilot();

  bool driving_ = false;
  float throttle_ = 0, steer_ = 0, brake_ = 0;
  bool autopilot_ = false;
  float autopilotSpeed_ = 0;
  engine::Live<kits::TruckController> autopilotTruck_;
  engine::Live<kits::Route> autopilotRoute_;
};

}  // namespace game
