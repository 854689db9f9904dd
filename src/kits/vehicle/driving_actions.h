// The vehicle package's driving actions and their default bindings: the arrows or WASD, Shift for
// the handbrake, and on a controller the triggers, the left stick and X.
#pragma once

namespace engine {
class InputActions;
class Log;
class World;
}  // namespace engine

namespace kits {

struct DrivingAction {
  static constexpr const char* kAccelerate = "Accelerate";
  static constexpr const char* kBrake = "Brake";
  static constexpr const char* kSteerLeft = "SteerLeft";
  static constexpr const char* kSteerRight = "SteerRight";
  static constexpr const char* kHandbrake = "Handbrake";
};

// Adds the driving actions (those already there keep their bindings).
void defineDrivingActions(engine::InputActions& actions, engine::Log* log = nullptr);

// The world's bindings with the driving actions in them; a world without the service (a test
// rig) drives with the defaults.
const engine::InputActions& drivingActions(engine::World& world);

}  // namespace kits
