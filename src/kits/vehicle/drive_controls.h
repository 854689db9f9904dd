// One frame's wishes of whoever drives a truck: the scenario driver, the autopilot or the player.
#pragma once

namespace engine {
class World;
}  // namespace engine

namespace kits {

struct DriveControls {
  float throttle = 0;  // -1 full reverse .. 1 full ahead
  float steer = 0;     // -1 left .. 1 right
  float brake = 0;     // 0..1
  bool handbrake = false;

  // The keyboard and the game controller through the player's bindings (see driving_actions.h),
  // and the on-screen controls, together. Held brake at a standstill backs the truck up, as players
  // expect.
  static DriveControls fromPlayer(engine::World& world, float speed);
};

}  // namespace kits
