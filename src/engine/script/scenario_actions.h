// The scenario commands that act on the game directly, without running frames: tapping buttons,
// calling operations by name, moving sliders, setting fields, driving and teleporting the truck.
// Each returns an empty string when it did its work, else why it could not.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/script/scenario_command.h"

namespace engine {

class Component;
class ScenarioHost;
class World;

class ScenarioActions {
 public:
  explicit ScenarioActions(ScenarioHost& host) : host_(host) {}

  std::string tap(const ScenarioCommand& c);
  std::string call(const ScenarioCommand& c);
  std::string slide(const ScenarioCommand& c);
  std::string set(const ScenarioCommand& c);
  std::string drive(const ScenarioCommand& c);
  std::string teleport(const ScenarioCommand& c);

 private:
  // Where `teleport player to ...` points; false with `error` when it names nothing.
  bool teleportTarget(const ScenarioCommand& c, Vec3& out, std::string& error);

  ScenarioHost& host_;
};

}  // namespace engine
