/*
 * Merges on-screen controls with keyboard and controller input into one set of wishes, then
 * reinterprets the pedals by the truck's signed speed. The inputs are combined and clamped first,
 * since the pedal swap tests the final values.
 */
#include "kits/vehicle/drive_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "kits/vehicle/driving_actions.h"
#include "kits/vehicle/vehicle_settings.h"

namespace kits {

namespace {

constexpr float kStandstill = 0.5f;  // m/s

}  // namespace

DriveControls DriveControls::fromPlayer(engine::World& world, float speed) {
  DriveControls c;
  const MobileControls& m = vehicleSettings(world).mobileControls;
  c.steer = m.steer;
  c.throttle = m.throttle;
  c.brake = m.brake;
  if (const auto* in = world.service<engine::Input>()) {
    const engine::InputActions& a = drivingActions(world);
    // Opposite directions cancel out, and the sum with the on-screen steering is clamped below.
    c.steer += a.value(*in, DrivingAction::kSteerRight) - a.value(*in, DrivingAction::kSteerLeft);
    // The stronger source wins, so a half-pulled trigger does not weaken a fully held pedal.
    c.throttle = std::max(c.throttle, a.value(*in, DrivingAction::kAccelerate));
    c.brake = std::max(c.brake, a.value(*in, DrivingAction::kBrake));
    c.handbrake = a.held(*in, DrivingAction::kHandbrake);
  }
  c.steer = std::clamp(c.steer, -1.0f, 1.0f);
  c.throttle = std::clamp(c.throttle, 0.0f, 1.0f);
  c.brake = std::clamp(c.brake, 0.0f, 1.0f);
  // The speed is signed, so this also holds while already reversing and the truck keeps backing
  // up. At 5 m/s the brake stays a brake.
  if (c.brake > 0 && c.throttle == 0 && speed < kStandstill) {
    c.throttle = -c.brake;
    c.brake = 0;
  } else if (c.throttle > 0 && speed < -kStandstill) {
    // Rolling backwards faster than the standstill speed, the gas first brakes; throttle takes
    // over once the truck has nearly stopped.
    c.brake = c.throttle;
    c.throttle = 0;
  }
  return c;
}

}  // namespace kits
