// What the scenario driver needs from the game it drives and cannot do by itself: starting at a
// scene, the network switch, kit settings, the player's truck, the ad requests and the window.
// The engine knows nothing of trucks or ads; the game implements this.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class World;

class ScenarioHost {
 public:
  virtual ~ScenarioHost() = default;
  virtual World& world() = 0;
  // A fresh start at that scene.
  virtual bool launch(int buildIndex, std::string& error) = 0;
  virtual void setNetwork(bool reachable) = 0;
  virtual bool config(const std::string& key, const std::string& value, std::string& error) = 0;
  virtual bool drive(float throttle, float steer, float brake, std::string& error) = 0;
  // Moves the current player truck there with its velocity zeroed.
  virtual bool teleportPlayer(Vec3 position, std::string& error) = 0;
  virtual std::vector<std::string> adCalls() = 0;
  virtual void clearAdCalls() = 0;
  virtual bool windowed() const = 0;
  virtual bool screenshot(const std::string& file, std::string& error) = 0;
  // True once the player has closed the window a scenario plays in: the run stops there.
  virtual bool closed() const { return false; }
  // One frame: input.beginFrame() has run and the driver's events are fed; now step the world.
  virtual void stepFrame(double dt) = 0;
};

}  // namespace engine
